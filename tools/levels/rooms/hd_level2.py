"""World 1, level 2: the meadow's blocks and gaps, the first shrooms and a ferry."""

from room_builder import Course


def build():
    r = Course("hd_level2", "meadow")
    r.begin(10).blocks(["coinblockhd", "brickhd", "coinblockhd"], back=5)
    r.flat(6, coins=4).gap(2).flat(8).blocks(["brickhd", "brick_poweruphd", "brickhd"])
    r.enemy("snail", 6, coins=3).gap(3).flat(6).checkpoint()
    r.ledge(2, 6, gap=2, coins=4).gap(2).flat(8)
    r.enemy("shroom", 6).flat(4).blocks(["coinblockhd", "coinblockhd"], back=3)
    r.spikes(2).flat(4).checkpoint()
    r.ferry(9).flat(8).oneways(r.at - 7, 6, 3).coins(r.at - 7, 5, 3)
    r.enemy("blue_snail", 7).gap(3).flat(5).checkpoint()
    r.step(-2, 8, coins=4).gap(3).flat(6)
    r.enemy("shroom", 5).step(2, 6)
    r.flat(4).checkpoint().blocks(["coinblockhd", "brickhd", "coinblockhd", "brickhd"], back=4)
    r.enemy("snail", 6).gap(3).flat(4).ledge(2, 5, gap=2, coins=3).gap(2).flat(5)
    r.enemy("shroom", 6).spikes(2).flat(4).checkpoint()
    r.ferry(8).flat(6).enemy("blue_snail", 6).gap(3).flat(4)
    r.step(-2, 6, coins=3).enemy("shroom", 5).gap(3).flat(4).step(2, 6).checkpoint()
    r.flat(4).blocks(["brickhd", "brick_poweruphd", "brickhd"]).gap(4).flat(5)
    r.finish(12)
    r.scatter()
    return r
