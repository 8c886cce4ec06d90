// The one source of the precompiled header that the test programs share.
