/*
 * Sends a notification to the desktop by the Notify call on the D-Bus session bus. ShowOnDesktop
 * checks and escapes the text on the caller's thread; a detached thread then opens a connection,
 * sends, waits for the answer and closes. The caller therefore never waits for the service, and
 * never learns of a failure.
 */
#include <dbus/dbus.h>

#include <cstdlib>
#include <thread>

#include "backend/client/names.h"
#include "device/notifications.h"

namespace pg::device {
namespace {

constexpr int kAnswerMilliseconds = 2000;

// A notification's body may be read as markup.
std::string Escape(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    // Goes to a new string, so the ampersand of an entity is not escaped again: "a<b" becomes
    // "a&lt;b".
    escaped += c == '&' ? "&amp;" : c == '<' ? "&lt;" : c == '>' ? "&gt;" : std::string(1, c);
  }
  return escaped;
}

void AppendEmptyArray(DBusMessageIter& arguments, const char* signature) {
  DBusMessageIter array;
  dbus_message_iter_open_container(&arguments, DBUS_TYPE_ARRAY, signature, &array);
  dbus_message_iter_close_container(&arguments, &array);
}

// Notify(application, replaced id, icon, summary, body, actions, hints, time-out)
void AppendArguments(DBusMessage* call, const char* summary, const char* body) {
  const char* application = "Puttergeist";
  const char* icon = "applications-games";
  const dbus_uint32_t replacesNone = 0;
  const dbus_int32_t defaultTimeout = -1;
  // The library takes the address of each value, of strings too, which is why the constants above
  // are variables.
  dbus_message_append_args(call, DBUS_TYPE_STRING, &application, DBUS_TYPE_UINT32, &replacesNone, DBUS_TYPE_STRING,
                           &icon, DBUS_TYPE_STRING, &summary, DBUS_TYPE_STRING, &body, DBUS_TYPE_INVALID);
  // Goes on after the five arguments above. Together they have to make the signature
  // susssasa{sv}i, in this order.
  DBusMessageIter arguments;
  dbus_message_iter_init_append(call, &arguments);
  AppendEmptyArray(arguments, "s");
  AppendEmptyArray(arguments, "{sv}");
  dbus_message_iter_append_basic(&arguments, DBUS_TYPE_INT32, &defaultTimeout);
}

void Notify(const std::string& summary, const std::string& body) {
  DBusConnection* bus = dbus_bus_get_private(DBUS_BUS_SESSION, nullptr);
  if (!bus) return;
  // A connection to the bus would otherwise end the whole process when the bus goes away.
  dbus_connection_set_exit_on_disconnect(bus, false);
  constexpr char kService[] = "org.freedesktop.Notifications";
  if (DBusMessage* call =
          dbus_message_new_method_call(kService, "/org/freedesktop/Notifications", kService, "Notify")) {
    AppendArguments(call, summary.c_str(), body.c_str());
    DBusMessage* answer = dbus_connection_send_with_reply_and_block(bus, call, kAnswerMilliseconds, nullptr);
    if (answer) dbus_message_unref(answer);
    dbus_message_unref(call);
  }
  // A private connection has to be closed before its last reference is given up; a shared one must
  // not be.
  dbus_connection_close(bus);
  dbus_connection_unref(bus);
}

}  // namespace

void ShowOnDesktop(const NotificationContent& content) {
  // Without an address the library would start a bus of its own, on which nobody listens.
  if (!std::getenv("DBUS_SESSION_BUS_ADDRESS")) return;
  const std::string body = Escape(content.subtitle + '\n' + content.body);
  if (!backend::IsValidText(content.title + body)) return;  // The library aborts on anything else.
  // The thread gets its own copies of both strings, so `content` may be gone before it runs.
  std::thread(Notify, content.title, body).detach();
}

}  // namespace pg::device
