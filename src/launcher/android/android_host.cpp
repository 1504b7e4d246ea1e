/*
 * Talks to the Android activity through JNI: it reads the launch text from an extra of the
 * activity's intent, and returns the result in a new intent before finishing the activity. Each
 * public operation opens one Calls object, which holds a frame of local references, looks methods
 * up by name and signature, and turns a Java exception into a C++ one. Texts pass through UTF-16
 * in both directions. The activity is held by a global reference, since local ones end with their
 * frame.
 */
#include "launcher/android/android_host.h"

#include <iterator>
#include <stdexcept>
#include <vector>

#include <utf8.h>

namespace OrvinSDK {
namespace {

constexpr const char* kConfigurationExtra = "data";
constexpr const char* kResultExtra = "callBackFromUnityToRN";
/// Android's RESULT_OK.
constexpr jint kResultOk = -1;
// Room for the longest series here: finish makes eight local references, counting the class looked
// up for each call.
constexpr jint kLocalReferences = 16;

/// A Java string may hold half of a surrogate pair, as when a name was cut inside an emoji. Such a
/// half becomes the replacement character.
std::string toUtf8(const std::vector<jchar>& units) {
    // The top six bits tell the halves of a pair apart: D800 to DBFF leads, DC00 to DFFF trails.
    const auto isLead = [](jchar unit) { return (unit & 0xFC00) == 0xD800; };
    const auto isTrail = [](jchar unit) { return (unit & 0xFC00) == 0xDC00; };

    std::string text;
    for (auto unit = units.begin(); unit != units.end();) {
        // D83D followed by DE00 is taken as one pair and becomes U+1F600. A lead at the very end
        // has no partner, so the end is tested before unit[1] is read.
        const bool isPair = isLead(*unit) && unit + 1 != units.end() && isTrail(unit[1]);
        const auto next = unit + (isPair ? 2 : 1);
        if (!isPair && (isLead(*unit) || isTrail(*unit))) {
            text += "\uFFFD";
        } else {
            // Only whole characters get here, because utf16to8 throws on a half without its
            // partner.
            utf8::utf16to8(unit, next, std::back_inserter(text));
        }
        unit = next;
    }
    return text;
}

/// A series of calls into Java. Each is checked for an exception, and the local references of all are
/// released at the end, since a native main loop never returns to Java to have that done.
class Calls {
public:
    explicit Calls(JNIEnv& env) : env(env) {
        // If this fails, check throws from the constructor and the destructor does not run, so a
        // frame that was not pushed is not popped.
        env.PushLocalFrame(kLocalReferences);
        check("PushLocalFrame");
    }
    ~Calls() { env.PopLocalFrame(nullptr); }
    Calls(const Calls&) = delete;
    Calls& operator=(const Calls&) = delete;

    jobject construct(const char* className) {
        jclass type = checked(env.FindClass(className), className);
        return checked(env.NewObject(type, methodOf(type, "<init>", "()V")), className);
    }

    template <class... Args>
    jobject object(jobject target, const char* name, const char* signature, Args... args) {
        // The method lookup is an argument, so it is finished and checked before the call itself
        // is made with its ID.
        return checked(env.CallObjectMethod(target, methodOn(target, name, signature), args...), name);
    }

    template <class... Args>
    bool ask(jobject target, const char* name, const char* signature, Args... args) {
        return checked(env.CallBooleanMethod(target, methodOn(target, name, signature), args...), name) !=
               JNI_FALSE;
    }

    template <class... Args>
    void run(jobject target, const char* name, const char* signature, Args... args) {
        env.CallVoidMethod(target, methodOn(target, name, signature), args...);
        check(name);
    }

    // Texts cross as UTF-16: what JNI calls UTF-8 is a modified form that garbles every emoji.

    jstring toJava(const std::string& text) {
        // The length is passed on in UTF-16 units, not characters, so an emoji counts as two. Text
        // that is not valid UTF-8 makes utf8to16 throw.
        std::vector<jchar> units;
        utf8::utf8to16(text.begin(), text.end(), std::back_inserter(units));
        return checked(env.NewString(units.data(), static_cast<jsize>(units.size())), "NewString");
    }

    std::string fromJava(jstring text) {
        std::vector<jchar> units(env.GetStringLength(text));
        // The region is copied into our own buffer, so there are no borrowed characters to
        // release.
        env.GetStringRegion(text, 0, static_cast<jsize>(units.size()), units.data());
        check("GetStringRegion");
        return toUtf8(units);
    }

private:
    jmethodID methodOf(jclass type, const char* name, const char* signature) {
        return checked(env.GetMethodID(type, name, signature), name);
    }

    jmethodID methodOn(jobject target, const char* name, const char* signature) {
        return methodOf(env.GetObjectClass(target), name, signature);
    }

    void check(const char* call) {
        if (env.ExceptionCheck() == JNI_FALSE) return;
        // Cleared before the throw, because few JNI calls are allowed while a Java exception is
        // pending.
        env.ExceptionClear();
        throw std::runtime_error(std::string("The host failed in ") + call);
    }

    template <class Result>
    Result checked(Result result, const char* call) {
        check(call);
        return result;
    }

    JNIEnv& env;
};

jobject GetIntent(Calls& java, jobject activity) {
    return java.object(activity, "getIntent", "()Landroid/content/Intent;");
}

}  // namespace

AndroidHost::AndroidHost(JNIEnv& env, jobject activity) : env(env), activity(env.NewGlobalRef(activity)) {
    // NewGlobalRef gives null for a null activity. The member is named through this, as the
    // parameter hides it.
    if (this->activity == nullptr) throw std::invalid_argument("The host gave no activity");
}

AndroidHost::~AndroidHost() {
    env.DeleteGlobalRef(activity);
}

std::optional<std::string> AndroidHost::launchText() {
    Calls java(env);
    jobject intent = GetIntent(java, GetCurrentActivity());
    if (intent == nullptr) return std::nullopt;

    jstring key = java.toJava(kConfigurationExtra);
    if (!java.ask(intent, "hasExtra", "(Ljava/lang/String;)Z", key)) return std::nullopt;

    // Null when the extra is not a string.
    jobject text = java.object(intent, "getStringExtra", "(Ljava/lang/String;)Ljava/lang/String;", key);
    if (text == nullptr) return std::nullopt;
    return java.fromJava(static_cast<jstring>(text));
}

void AndroidHost::finish(const std::string& resultText) {
    Calls java(env);
    jobject intent = java.construct("android/content/Intent");
    // putExtra returns the intent it was called on, so the result can be dropped.
    java.object(intent, "putExtra", "(Ljava/lang/String;Ljava/lang/String;)Landroid/content/Intent;",
                java.toJava(kResultExtra), java.toJava(resultText));
    // The result has to be set before finish, which is when Android takes it from the activity.
    java.run(GetCurrentActivity(), "setResult", "(ILandroid/content/Intent;)V", kResultOk, intent);
    java.run(GetCurrentActivity(), "finish", "()V");
}

}  // namespace OrvinSDK
