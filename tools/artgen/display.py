"""display art."""


def sprites():
    return []
