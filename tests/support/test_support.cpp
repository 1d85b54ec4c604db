// Helpers shared by every test program live in this folder.
