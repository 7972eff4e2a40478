"""hints art."""


def sprites():
    return []
