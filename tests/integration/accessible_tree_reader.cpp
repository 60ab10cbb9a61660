// read_accessible_tree: prints the accessibility tree of one running program as a screen reader
// walks it on the accessibility bus, one object a line, parents before children, children in
// order.
//
// Usage: read_accessible_tree PID
//
// Each line holds tab-separated fields: depth, role, name, text (for objects with text; the
// placeholder of an embedded child written as "*"), value ("now/min/max" for objects with a
// value, else empty), the object's attributes as "key=value" joined by ";", and the language
// it is in (its locale). Tabs and line
// ends inside a field become spaces. Exit code 0 when the program was found, 1 when it was not
// on the bus, 2 on misuse.
//
// It runs as a process of its own because the program answers the bus from its main loop: a
// reader inside it would wait for itself.
#include <atspi/atspi.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

namespace {

std::string Field(const char* text) {
    std::string field;
    if (text == nullptr) {
        return field;
    }
    const std::string embedded_object = "\xEF\xBF\xBC";  // U+FFFC
    for (std::size_t at = 0; text[at] != '\0'; ++at) {
        if (std::string(text + at).starts_with(embedded_object)) {
            field += '*';
            at += embedded_object.size() - 1;
        } else if (text[at] == '\t' || text[at] == '\n' || text[at] == '\r') {
            field += ' ';
        } else {
            field += text[at];
        }
    }
    return field;
}

std::string TextOf(AtspiAccessible* object) {
    AtspiText* text = atspi_accessible_get_text_iface(object);
    if (text == nullptr) {
        return "";
    }
    gchar* content = atspi_text_get_text(text, 0, -1, nullptr);
    std::string field = Field(content);
    g_free(content);
    g_object_unref(text);
    return field;
}

std::string ValueOf(AtspiAccessible* object) {
    AtspiValue* value = atspi_accessible_get_value_iface(object);
    if (value == nullptr) {
        return "";
    }
    char text[96];
    std::snprintf(text, sizeof text, "%g/%g/%g", atspi_value_get_current_value(value, nullptr),
                  atspi_value_get_minimum_value(value, nullptr),
                  atspi_value_get_maximum_value(value, nullptr));
    g_object_unref(value);
    return text;
}

std::string AttributesOf(AtspiAccessible* object) {
    GHashTable* table = atspi_accessible_get_attributes(object, nullptr);
    if (table == nullptr) {
        return "";
    }
    std::map<std::string, std::string> sorted;
    GHashTableIter at;
    gpointer key = nullptr;
    gpointer value = nullptr;
    g_hash_table_iter_init(&at, table);
    while (g_hash_table_iter_next(&at, &key, &value)) {
        sorted[static_cast<const char*>(key)] = Field(static_cast<const char*>(value));
    }
    g_hash_table_unref(table);
    std::string joined;
    for (const auto& [name, content] : sorted) {
        joined += (joined.empty() ? "" : ";") + name + "=" + content;
    }
    return joined;
}

void Print(AtspiAccessible* object, int depth) {
    gchar* role = atspi_accessible_get_role_name(object, nullptr);
    gchar* name = atspi_accessible_get_name(object, nullptr);
    const gchar* locale = atspi_accessible_get_object_locale(object, nullptr);
    std::printf("%d\t%s\t%s\t%s\t%s\t%s\t%s\n", depth, Field(role).c_str(), Field(name).c_str(),
                TextOf(object).c_str(), ValueOf(object).c_str(), AttributesOf(object).c_str(),
                Field(locale).c_str());
    g_free(role);
    g_free(name);
    const gint children = atspi_accessible_get_child_count(object, nullptr);
    for (gint index = 0; index < children; ++index) {
        AtspiAccessible* child = atspi_accessible_get_child_at_index(object, index, nullptr);
        if (child != nullptr) {
            Print(child, depth + 1);
            g_object_unref(child);
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s PID\n", argc > 0 ? argv[0] : "read_accessible_tree");
        return 2;
    }
    const auto pid = static_cast<guint>(std::strtoul(argv[1], nullptr, 10));
    if (atspi_init() < 0) {
        std::fprintf(stderr, "read_accessible_tree: no accessibility bus\n");
        return 1;
    }
    AtspiAccessible* desktop = atspi_get_desktop(0);
    bool found = false;
    const gint applications = atspi_accessible_get_child_count(desktop, nullptr);
    for (gint index = 0; index < applications && !found; ++index) {
        AtspiAccessible* application = atspi_accessible_get_child_at_index(desktop, index, nullptr);
        if (application == nullptr) {
            continue;
        }
        if (atspi_accessible_get_process_id(application, nullptr) == pid) {
            Print(application, 0);
            found = true;
        }
        g_object_unref(application);
    }
    g_object_unref(desktop);
    if (!found) {
        std::fprintf(stderr, "read_accessible_tree: no program with process id %u on the bus\n",
                     pid);
    }
    return found ? 0 : 1;
}
