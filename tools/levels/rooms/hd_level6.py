"""World 2, level 1: the snowfield's first penguins and slimes, gentle gaps."""

from room_builder import Course


def build():
    r = Course("hd_level6", "snow")
    r.begin(10).flat(6, coins=3).blocks(["coinblockhd", "brickhd", "coinblockhd_powerup", "brickhd"], back=6)
    r.gap(2).flat(6).enemy("penguin", 6).gap(3).flat(6).checkpoint()
    r.ledge(2, 6, gap=2, coins=3).gap(2).flat(6).enemy("slime2", 6)
    r.spikes(2).flat(6).checkpoint()
    r.flat(3).stander("snowman", back=2).flat(4).gap(3).flat(6)
    r.enemy("penguinpink", 6).ferry(8).flat(6).checkpoint()
    r.step(-2, 6, coins=3).gap(3).flat(5).step(2, 4).enemy("penguin", 5)
    r.flat(4).checkpoint().blocks(["coinblockhd", "brickhd", "coinblockhd"], back=4)
    r.enemy("penguin", 6).gap(3).flat(4).stander("snowman", back=2).flat(3)
    r.ledge(2, 6, gap=2, coins=3).gap(2).flat(5).enemy("slime2", 6).checkpoint()
    r.ferry(8).flat(5).enemy("penguinpink", 6).spikes(2).flat(4)
    r.step(-2, 6, coins=3).gap(3).flat(4).step(2, 5).enemy("penguin", 5).checkpoint()
    r.finish(12)
    r.scatter(seed=6)
    return r
