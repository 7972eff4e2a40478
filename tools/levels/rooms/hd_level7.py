"""World 2, level 2: ice ledges, a yeti, a lift and the first crumbling bricks of the snow."""

from room_builder import Course


def build():
    r = Course("hd_level7", "snow")
    r.begin(10).flat(4).blocks(["brickhd", "coinblockhd", "brickhd"], back=4)
    r.enemy("penguin", 6).gap(3).flat(4).ledge(3, 5, gap=0, coins=3).gap(3).flat(6).checkpoint()
    r.enemy("yeti", 7).gap(2).flat(4).lift(5, 8).coins(r.at - 6, r.top - 1, 4)
    r.enemy("slime2", 5).gap(3).flat(4).step(5, 6).checkpoint()
    r.flat(4).crumble(8).flat(6).stander("snowman", back=2).flat(4)
    r.enemy("penguinpink", 6).spikes(3).flat(4).pickup("powerup_shoot").checkpoint()
    r.flat(6).stander("mole", back=2).flat(4).gap(4).flat(6)
    r.flat(4).checkpoint().enemy("yeti", 6).gap(3).flat(4)
    r.lift(4, 6).enemy("slime2", 4).gap(3).flat(3).step(4, 5).checkpoint()
    r.crumble(8).flat(4).stander("snowman", back=2).flat(3).enemy("penguin", 6)
    r.ledge(3, 5, gap=3, coins=3).gap(3).flat(4).checkpoint()
    r.finish(12)
    r.scatter(seed=7)
    return r
