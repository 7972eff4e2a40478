"""consent art."""


def sprites():
    return []
