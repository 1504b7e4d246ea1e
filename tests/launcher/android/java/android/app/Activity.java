package android.app;

import android.content.Intent;
import java.lang.ref.WeakReference;
import java.util.ArrayList;
import java.util.List;

/** An activity that notes what is asked of it. The test starts it in one of several named ways. */
public class Activity {
    private final String way;
    private final List<String> calls = new ArrayList<>();
    private final List<WeakReference<Intent>> intents = new ArrayList<>();

    public Activity(String way) {
        this.way = way;
    }

    public Intent getIntent() {
        Intent intent = new Intent();
        intents.add(new WeakReference<>(intent));
        return switch (way) {
            case "configured" -> intent.putExtra("data", "{\"name\":\"\u20b9 \ud83d\ude00\"}");
            case "cut emoji" -> intent.putExtra("data", "\ude00a\ud83db\ud83d");
            case "empty" -> intent.putExtra("data", "");
            case "no extra" -> intent;
            case "no intent" -> null;
            default -> throw new IllegalStateException(way);
        };
    }

    public void setResult(int code, Intent intent) {
        if (way.equals("broken")) throw new IllegalStateException(way);
        intents.add(new WeakReference<>(intent));
        calls.add("setResult " + code + " " + intent);
    }

    public void finish() {
        calls.add("finish");
    }

    public String calls() {
        return String.join("\n", calls);
    }

    /** Nothing here holds an intent, so one that survives a collection is held by native code. */
    public boolean isAnyIntentHeld() {
        System.gc();
        return intents.stream().anyMatch(intent -> intent.get() != null);
    }
}
