"""World 3, level 4: long pits, crumbling bridges and saws between the tombs."""

from room_builder import Course


def build():
    r = Course("hd_level14", "desert")
    r.begin(10).flat(4).blocks(["coinblockhd", "coinblockhd_powerup", "coinblockhd"], back=4)
    r.crumble(10).flat(4).enemy("scorpion", 6).checkpoint()
    r.saw_run(6).gap(4).flat(4).enemy("skeleton", 6).ferry(9).flat(4)
    r.spring_up(6, 6).gap(4).flat(4).step(3, 4).enemy("mummy", 5).checkpoint()
    r.laser_gate().crumble(8).flat(4).enemy("rat", 5)
    r.saw_drop().gap(4).flat(4).tombs(2).checkpoint()
    r.ledge(2, 4, gap=2, coins=3).gap(2).ledge(4, 4, coins=3).gap(3).flat(4).enemy("scorpion", 6)
    r.flat(4).checkpoint().enemy("skeleton", 6).crumble(10).flat(4)
    r.saw_run(6).enemy("scorpion", 5).lift(5, 5).gap(4).flat(3).step(5, 5).checkpoint()
    r.tombs(2).flyer("vulture", back=1, rise=4).ferry(10).flat(4).enemy("mummy", 5)
    r.saw_drop().spikes(3).gap(4).flat(4).checkpoint()
    r.finish(12)
    r.scatter(seed=14)
    return r
