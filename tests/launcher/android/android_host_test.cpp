/*
 * Drives AndroidHost against a real JVM inside the test process, with an Activity class taken from
 * the HOST_CLASSES class path. The text handed to that class's constructor picks how the activity
 * behaves, and its record of calls is read back through JNI. All tests share one JVM and one text
 * of complaints, so after each test the fixture looks for a pending exception, a held intent and
 * anything printed.
 */
#include "launcher/android/android_host.h"

#include <array>
#include <cstdarg>
#include <cstdio>

#include <gmock/gmock.h>

// The JVM handles segmentation faults of its own making, and never frees what it starts with.
extern "C" const char* __asan_default_options() {
    return "handle_segv=0:detect_leaks=0";
}

namespace OrvinSDK {
namespace {

/// All that the JVM has printed, which is where -Xcheck:jni complains.
std::string complaints;

jint keepComplaint(std::FILE*, const char* format, std::va_list args) {
    std::array<char, 1024> text{};
    // A message over 1023 characters is cut to fit, yet the length returned is that of the whole
    // text, as vfprintf would give.
    const int length = std::vsnprintf(text.data(), text.size(), format, args);
    complaints += text.data();
    std::fputs(text.data(), stderr);
    return length;
}

JNIEnv& startJvm() {
    // The options hold bare pointers into these strings, so the strings must live until
    // JNI_CreateJavaVM returns.
    std::array<std::string, 3> texts = {"vfprintf", "-Xcheck:jni", "-Djava.class.path=" HOST_CLASSES};
    std::array<JavaVMOption, 3> options = {
        {{texts[0].data(), reinterpret_cast<void*>(keepComplaint)}, {texts[1].data()}, {texts[2].data()}}};
    JavaVMInitArgs args{JNI_VERSION_1_6, options.size(), options.data()};
    JavaVM* jvm = nullptr;
    void* env = nullptr;
    if (JNI_CreateJavaVM(&jvm, &env, &args) != JNI_OK) throw std::runtime_error("Cannot start the JVM");
    return *static_cast<JNIEnv*>(env);
}

JNIEnv& theJvm() {
    // The JVM is made on first use and then kept for the whole process. The JNIEnv is valid only
    // on the thread that made it.
    static JNIEnv& env = startJvm();
    return env;
}

class AndroidHostTest : public testing::Test {
protected:
    // A pending exception must be ruled out before the next JNI call, and the complaints come last
    // so that they cover the calls made here. The test must have called startActivity, as activity
    // is null until then.
    void TearDown() override {
        EXPECT_FALSE(env.ExceptionCheck());
        EXPECT_FALSE(env.CallBooleanMethod(activity, env.GetMethodID(type, "isAnyIntentHeld", "()Z")));
        EXPECT_FALSE(env.ExceptionCheck());
        EXPECT_EQ(complaints, "");
    }

    jobject startActivity(const char* way) {
        activity = env.NewObject(type, env.GetMethodID(type, "<init>", "(Ljava/lang/String;)V"),
                                 env.NewStringUTF(way));
        return activity;
    }

    std::string calls() {
        auto* text = static_cast<jstring>(
            env.CallObjectMethod(activity, env.GetMethodID(type, "calls", "()Ljava/lang/String;")));
        EXPECT_FALSE(env.ExceptionCheck());
        const char* letters = env.GetStringUTFChars(text, nullptr);
        std::string copy = letters;
        env.ReleaseStringUTFChars(text, letters);
        return copy;
    }

    JNIEnv& env = theJvm();
    jclass type = env.FindClass("android/app/Activity");
    jobject activity = nullptr;
};

TEST_F(AndroidHostTest, ReadsTheLaunchExtraAsTrueUtf8) {
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"no extra", std::nullopt},
        {"no intent", std::nullopt},
        {"empty", ""},
        {"cut emoji", "\uFFFDa\uFFFDb\uFFFD"},
        {"configured", R"({"name":"₹ 😀"})"},
    };
    for (const auto& [way, expected] : cases) {
        EXPECT_EQ(AndroidHost(env, startActivity(way)).launchText(), expected) << way;
    }
}

TEST_F(AndroidHostTest, SetsTheResultAndThenFinishes) {
    // The host is given a reference that is deleted right after, so finish can work only if the
    // host holds one of its own.
    jobject shortLived = env.NewLocalRef(startActivity("configured"));
    AndroidHost host(env, shortLived);
    env.DeleteLocalRef(shortLived);

    host.finish("{'data':'game End.', 'score':'0','isLowInternet':True}");

    EXPECT_EQ(calls(),
              "setResult -1 {callBackFromUnityToRN={'data':'game End.', 'score':'0','isLowInternet':True}}\n"
              "finish");
}

TEST_F(AndroidHostTest, AJavaExceptionIsClearedAndThrownAsOurs) {
    using testing::HasSubstr;
    AndroidHost host(env, startActivity("broken"));
    EXPECT_THAT([&] { host.launchText(); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("getIntent")));
    // This runs on the same host and thread as the call above, so an exception left pending there
    // would spoil it.
    EXPECT_THAT([&] { host.finish("x"); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("setResult")));
}

}  // namespace
}  // namespace OrvinSDK
