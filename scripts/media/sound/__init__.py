"""Turns the synth recipes and ABC tunes of assets/audio into sound files."""
