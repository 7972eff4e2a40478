"""World 1, level 4: moving platforms over long pits, a saw to time, bees overhead."""

from room_builder import Course


def build():
    r = Course("hd_level4", "meadow")
    r.begin(10).flat(4, coins=3).blocks(["coinblockhd", "coinblockhd_powerup", "coinblockhd"])
    r.ferry(9).flat(8).enemy("blue_snail", 6).checkpoint()
    r.saw_run(6).gap(3).flat(6)
    r.lift(5, 8).coins(r.at - 6, r.top - 1, 4)
    r.enemy("slime", 6).gap(3).flat(4).step(5, 6).checkpoint()
    r.flat(4).flyer("bee", back=1, rise=4).ferry(9).flat(6)
    r.enemy("shroom2", 6).spikes(2).flat(4).checkpoint()
    r.flat(4).stander("plant_idle", back=2).gap(4).flat(6)
    r.saw_drop().flat(4).blocks(["brickhd", "brick_1up", "brickhd"])
    r.enemy("snail", 5).ferry(9).flat(6).checkpoint()
    r.ledge(2, 4, gap=2, coins=3).gap(2).ledge(4, 4, gap=0, coins=3).gap(3).flat(6)
    r.flat(4).checkpoint().saw_run(6).gap(3).flat(4)
    r.ferry(9).flat(4).enemy("shroom2", 5).lift(4, 6).gap(3).flat(4).step(4, 5).checkpoint()
    r.flyer("bee", back=1, rise=4).saw_drop().enemy("slime", 6).gap(4).flat(4)
    r.blocks(["brickhd", "coinblockhd", "brickhd"], back=4).crumble(8).flat(6).checkpoint()
    r.finish(12)
    r.scatter(seed=4)
    return r
