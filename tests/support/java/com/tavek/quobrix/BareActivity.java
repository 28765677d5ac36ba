package com.tavek.quobrix;

// An activity without any of the methods the facade calls: every call takes its default.
public final class BareActivity {
    private BareActivity() {}
}
