"""Menu art: to be drawn."""


def sprites():
    return []
