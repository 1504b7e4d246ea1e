#pragma once

#include <jni.h>

#include "launcher/host_bridge.h"

namespace OrvinSDK {

/// The Android host, reached through the activity that it started. It keeps a reference of its own to the
/// activity, and lives on the thread of `env`. A Java exception is cleared and thrown as a C++ one.
class AndroidHost : public HostBridge {
public:
    AndroidHost(JNIEnv& env, jobject activity);
    ~AndroidHost() override;
    AndroidHost(const AndroidHost&) = delete;
    AndroidHost& operator=(const AndroidHost&) = delete;

    std::optional<std::string> launchText() override;
    void finish(const std::string& resultText) override;

private:
    jobject GetCurrentActivity() const { return activity; }

    JNIEnv& env;
    jobject activity;
};

}  // namespace OrvinSDK
