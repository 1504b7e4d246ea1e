package android.content;

import java.util.HashMap;
import java.util.Map;

/** As much of an intent as the host bridge uses. */
public class Intent {
    private final Map<String, String> extras = new HashMap<>();

    public Intent putExtra(String name, String value) {
        extras.put(name, value);
        return this;
    }

    public boolean hasExtra(String name) {
        return extras.containsKey(name);
    }

    public String getStringExtra(String name) {
        return extras.get(name);
    }

    @Override
    public String toString() {
        return extras.toString();
    }
}
