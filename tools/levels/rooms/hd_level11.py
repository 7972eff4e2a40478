"""World 3, level 1: the desert's first mummies and rats among the tombs."""

from room_builder import Course


def build():
    r = Course("hd_level11", "desert")
    r.begin(10).flat(4, coins=3).blocks(["coinblockhd", "brick_poweruphd", "coinblockhd"])
    r.tombs(3).gap(2).flat(4).enemy("mummy", 7).gap(3).flat(6).checkpoint()
    r.enemy("rat", 6).ledge(2, 5, gap=2, coins=3).gap(2).flat(6)
    r.spikes(2).flat(4).enemy("mummy", 6).checkpoint()
    r.ferry(8).flat(6).tombs(2).enemy("rat", 6)
    r.step(-2, 6, coins=3).gap(3).flat(4).step(2, 4).checkpoint()
    r.flat(4).flyer("vulture", back=1, rise=4).flat(6)
    r.flat(4).checkpoint().tombs(2).enemy("mummy", 6).gap(3).flat(4)
    r.ledge(2, 6, gap=2, coins=3).gap(2).flat(5).enemy("rat", 6).checkpoint()
    r.ferry(8).flat(5).blocks(["brickhd", "coinblockhd", "brickhd"], back=4).spikes(2).flat(4)
    r.step(-2, 6, coins=3).enemy("mummy", 5).gap(3).flat(4).step(2, 5).checkpoint()
    r.finish(12)
    r.scatter(seed=11)
    return r
