"""World 3, level 5, the desert's hardest: everything the tombs hold, close together."""

from room_builder import Course


def build():
    r = Course("hd_level15", "desert")
    r.begin(10).flat(4).blocks(["brickhd", "brick_poweruphd", "hard_brick", "brickhd"], back=5)
    r.enemy("skeleton", 5).gap(4).flat(4).saw_run(5).checkpoint()
    r.crumble(10).flat(3).flyer("vulture", back=1, rise=4).spikes(3).gap(3).flat(4)
    r.spring_up(6, 6).gap(4).flat(4).step(3, 4).enemy("scorpion", 5).checkpoint()
    r.saw_drop().gap(4).flat(4).piranha_dip().flat(4).enemy("mummy", 5)
    r.laser_gate().ferry(9).flat(4).enemy("rat", 5).checkpoint()
    r.lift(4, 5).gap(4).flat(4).step(4, 4).enemy("skeleton", 5).gap(5).flat(4)
    r.tombs(2).saw_run(6).ledge(3, 4, gap=3).gap(3).flat(4)
    r.flat(4).checkpoint().crumble(10).flat(3).enemy("scorpion", 5).saw_drop()
    r.spring_up(6, 5).gap(4).flat(3).step(6, 4).enemy("skeleton", 5).checkpoint()
    r.ferry(10).flat(3).flyer("vulture", back=1, rise=4).piranha_dip().flat(3).saw_run(6)
    r.enemy("mummy", 5).laser_gate(low=True).enemy("rat", 4).gap(5).flat(4).checkpoint()
    r.finish(12)
    r.scatter(seed=15)
    return r
