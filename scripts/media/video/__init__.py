"""Turns the SVG rigs and keyframe scripts of assets/video into video files."""
