"""Turns Resources/ into the files that the app loads. See docs/resources.md."""
