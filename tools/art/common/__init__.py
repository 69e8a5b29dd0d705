"""Helpers shared by the art generators and tools of every folder under tools/art/."""
