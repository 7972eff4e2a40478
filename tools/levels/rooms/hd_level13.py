"""World 3, level 3: skeletons in the tomb rows, lasers and a lift."""

from room_builder import Course


def build():
    r = Course("hd_level13", "desert")
    r.begin(10).flat(4).tombs(2).enemy("skeleton", 6).gap(3).flat(4).checkpoint()
    r.laser_gate(low=True).enemy("mummy", 6).gap(4).flat(4)
    r.lift(5, 7).enemy("rat", 4).gap(3).flat(3).step(5, 5).checkpoint()
    r.saw_drop().flat(3).enemy("scorpion", 6).spikes(3)
    r.flat(3).flyer("vulture", back=1, rise=4).ferry(9).flat(4).checkpoint()
    r.piranha_dip().flat(4).enemy("skeleton", 6).gap(4).flat(4)
    r.blocks(["brickhd", "brickhd_star", "brickhd"], back=4).tombs(3)
    r.flat(4).checkpoint().enemy("skeleton", 6).saw_drop().gap(3).flat(4)
    r.lift(5, 5).enemy("rat", 4).gap(4).flat(3).step(5, 5).checkpoint()
    r.tombs(3).flyer("vulture", back=1, rise=4).crumble(8).flat(4).enemy("scorpion", 6)
    r.ferry(9).flat(4).spikes(2).checkpoint()
    r.finish(12)
    r.scatter(seed=13)
    return r
