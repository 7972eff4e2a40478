"""World 2, level 5, the snow's hardest: every trick of the world, one after another."""

from room_builder import Course


def build():
    r = Course("hd_level10", "snow")
    r.begin(10).flat(4).blocks(["brickhd", "coinblockhd_powerup", "hard_brick", "brickhd"], back=5)
    r.enemy("yeti", 5).gap(4).flat(4).saw_run(5).checkpoint()
    r.crumble(10).flat(3).stander("snowman", back=1).spikes(3).gap(3).flat(4)
    r.spring_up(6, 6).gap(4).flat(4).step(3, 4).enemy("penguinpink", 5).checkpoint()
    r.saw_drop().gap(4).flat(4).piranha_dip().flat(4)
    r.laser_gate().ferry(9).flat(4).enemy("slime2", 5).checkpoint()
    r.lift(4, 5).gap(4).flat(4).step(4, 4).enemy("yeti", 5).gap(5).flat(4)
    r.flat(3).stander("mole", back=2).saw_run(6).ledge(3, 4, gap=3).gap(3).flat(4)
    r.flat(4).checkpoint().crumble(10).flat(3).enemy("yeti", 5).saw_drop()
    r.spring_up(6, 5).gap(4).flat(3).step(6, 4).enemy("penguin", 5).checkpoint()
    r.ferry(10).flat(3).stander("snowman", back=1).piranha_dip().flat(3).saw_run(6)
    r.enemy("slime2", 5).gap(5).flat(4).checkpoint()
    r.finish(12)
    r.scatter(seed=10)
    return r
