"""World 1, level 3: slimes that hop, a plant in the way, a spring up a cliff and crumbling
bricks over a pit."""

from room_builder import Course


def build():
    r = Course("hd_level3", "meadow")
    r.begin(10).flat(6, coins=3).blocks(["coinblockhd", "brick_poweruphd", "coinblockhd"])
    r.gap(3).flat(8).enemy("slime", 6).gap(2).flat(6).checkpoint()
    r.flat(6).stander("plant_idle", back=3).flat(4).blocks(["brickhd", "coinblockhd", "brickhd"])
    r.spring_up(5, 10).coins(r.at - 8, r.top - 1, 5)
    r.enemy("shroom", 6).gap(3).step(2, 6).checkpoint()
    r.flat(4).crumble(8).flat(8, coins=4)
    r.enemy("slime", 5).enemy("snail", 5).pickup("powerup_hd").checkpoint()
    r.ledge(3, 5, gap=3, coins=3).gap(3).flat(6).blocks(["brickhd", "brickhd_star", "brickhd"])
    r.enemy("shroom2", 7).gap(4).flat(6).checkpoint()
    r.flat(6).flyer("bee", back=2, rise=3).spikes(3).flat(6)
    r.flat(4).checkpoint().enemy("slime", 6).gap(3).flat(4)
    r.stander("plant_idle", back=2).flat(4).spring_up(4, 8).enemy("shroom2", 5)
    r.crumble(8).flat(6, coins=4).checkpoint()
    r.enemy("blue_snail", 6).ledge(3, 4, gap=3, coins=3).gap(3).flat(4)
    r.flyer("bee", back=1, rise=3).spikes(2).flat(4).enemy("slime", 5).checkpoint()
    r.finish(12)
    r.scatter(seed=3)
    return r
