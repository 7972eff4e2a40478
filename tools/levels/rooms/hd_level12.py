"""World 3, level 2: scorpions on the sand, falling bricks over the dunes' pits."""

from room_builder import Course


def build():
    r = Course("hd_level12", "desert")
    r.begin(10).flat(4).blocks(["brickhd", "coinblockhd", "brick_1up"], back=4)
    r.enemy("scorpion", 6).gap(3).flat(4).tombs(2).checkpoint()
    r.crumble(8).flat(4).enemy("mummy", 6).gap(3).flat(4)
    r.spring_up(5, 8).enemy("rat", 5).gap(3).flat(3).step(5, 6).checkpoint()
    r.flat(3).flyer("vulture", back=1, rise=4).saw_run(5).gap(3).flat(4)
    r.enemy("scorpion", 6).ferry(9).flat(4).pickup("star").checkpoint()
    r.ledge(3, 4, gap=2, coins=3).gap(3).flat(4).tombs(3)
    r.flat(4).checkpoint().enemy("scorpion", 6).crumble(8).flat(4)
    r.tombs(2).enemy("rat", 5).spring_up(4, 6).gap(3).flat(3).step(4, 5).checkpoint()
    r.flyer("vulture", back=1, rise=4).saw_run(5).enemy("mummy", 6).gap(4).flat(4)
    r.ferry(9).flat(4).enemy("scorpion", 5).checkpoint()
    r.finish(12)
    r.scatter(seed=12)
    return r
