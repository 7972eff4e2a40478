"""World 2, level 4: long crossings on platforms, lasers, and yetis between."""

from room_builder import Course


def build():
    r = Course("hd_level9", "snow")
    r.begin(10).flat(4).ferry(9).flat(6).enemy("penguin", 5).checkpoint()
    r.laser_gate(low=True).enemy("yeti", 6).gap(3).flat(4)
    r.lift(5, 6).gap(3).flat(4).stander("snowman", back=2).step(5, 6).checkpoint()
    r.crumble(10).flat(4).enemy("slime2", 5).saw_run(5)
    r.ferry(9).flat(4).enemy("penguinpink", 5).checkpoint()
    r.ledge(2, 4, gap=2, coins=3).gap(2).ledge(4, 4, coins=3).gap(3).flat(4)
    r.spikes(3).enemy("yeti", 6).gap(4).flat(4)
    r.flat(4).checkpoint().lift(5, 5).enemy("penguin", 4).gap(4).flat(3).step(5, 5)
    r.crumble(10).flat(4).saw_run(5).enemy("yeti", 6).checkpoint()
    r.ferry(10).flat(4).stander("snowman", back=2).spikes(3).gap(3).flat(4)
    r.enemy("penguinpink", 5).laser_gate().checkpoint()
    r.finish(12)
    r.scatter(seed=9)
    return r
