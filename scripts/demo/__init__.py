"""Makes the demo content of the local server (docs/server.md)."""
