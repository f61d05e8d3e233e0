// The translation unit that carries the precompiled headers of the screen libraries and the tests.
