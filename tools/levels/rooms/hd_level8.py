"""World 2, level 3: saws on the ice, a spring up a frozen cliff, snowmen on guard."""

from room_builder import Course


def build():
    r = Course("hd_level8", "snow")
    r.begin(10).flat(4, coins=3).blocks(["coinblockhd", "brick_poweruphd", "coinblockhd"])
    r.saw_run(6).gap(3).flat(6).enemy("penguin", 6).checkpoint()
    r.spring_up(5, 8).stander("snowman", back=2).gap(3).flat(4).step(5, 6)
    r.enemy("yeti", 6).ferry(9).flat(6).checkpoint()
    r.saw_drop().flat(3).enemy("slime2", 6).gap(4).flat(4)
    r.flat(4).blocks(["brickhd", "brickhd_star", "brickhd"], back=4).enemy("penguinpink", 6).checkpoint()
    r.piranha_dip().flat(4).gap(3).flat(6).stander("mole", back=2).flat(4).pickup("one_up")
    r.flat(4).checkpoint().saw_run(6).enemy("yeti", 6).gap(3).flat(4)
    r.spring_up(5, 6).stander("snowman", back=2).gap(4).flat(3).step(5, 5).checkpoint()
    r.ferry(9).flat(4).enemy("penguinpink", 6).saw_drop().gap(3).flat(5)
    r.enemy("slime2", 5).piranha_dip().flat(4).checkpoint()
    r.finish(12)
    r.scatter(seed=8)
    return r
