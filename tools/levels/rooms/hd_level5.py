"""World 1, level 5, the world's hardest: everything the meadow has, closer together."""

from room_builder import Course


def build():
    r = Course("hd_level5", "meadow")
    r.begin(10).flat(4).blocks(["brickhd", "coinblockhd_powerup", "brickhd", "hard_brick"], back=6)
    r.enemy("shroom2", 5).gap(4).flat(4).enemy("slime", 5).checkpoint()
    r.spikes(3).gap(3).flat(4).saw_run(5)
    r.crumble(10).flat(6).checkpoint()
    r.flat(3).flyer("bee", back=1, rise=3).ferry(9).flat(3).stander("plant_idle", back=1).flat(4)
    r.laser_gate().enemy("blue_snail", 5).checkpoint()
    r.spring_up(6, 8).gap(4).flat(4).step(3, 4).enemy("slime", 5)
    r.saw_drop().gap(4).flat(5).checkpoint()
    r.lift(5, 6).gap(3).flat(4).step(5, 4).enemy("shroom2", 5).spikes(2)
    r.ferry(9).flat(4).enemy("snail", 4).gap(5).flat(4).checkpoint()
    r.flat(3).blocks(["brickhd", "brickhd_star", "brickhd"], back=3).saw_run(6).ledge(3, 4, gap=3).gap(3).flat(4)
    r.flat(4).checkpoint().enemy("slime", 5).crumble(10).flat(4).saw_drop()
    r.spring_up(5, 6).enemy("shroom2", 5).gap(4).flat(3).step(5, 4).checkpoint()
    r.flyer("bee", back=1, rise=3).ferry(10).flat(3).stander("plant_idle", back=1).spikes(3)
    r.saw_run(6).gap(5).flat(4).enemy("blue_snail", 5).checkpoint()
    r.finish(12)
    r.scatter(seed=5)
    return r
