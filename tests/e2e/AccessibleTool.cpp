// The end-to-end test's ears on the accessibility bus (AT-SPI), which a
// screen reader listens on, on X11 and on Wayland alike:
//   doorsketch_a11y_tool enable
//       tells the desktop an assistive technology runs, so that programs
//       started from now on put their windows on the bus
//   doorsketch_a11y_tool expect-message TEXT
//       waits until some program shows a message window (an alert or a
//       dialog) that says TEXT; prints its title
//   doorsketch_a11y_tool expect-no-message TEXT
//       waits until no program shows that message any more
// Needs the session bus (DBUS_SESSION_BUS_ADDRESS), where the AT-SPI bus
// launcher is found. Exits 0 on success, 1 when the message is not (or
// still) shown, 2 on wrong use or any other error.
#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusReply>
#include <QDBusVariant>
#include <QList>
#include <QString>
#include <QVariant>
#include <chrono>
#include <cstdio>
#include <exception>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>

namespace {

constexpr auto kPatience = std::chrono::seconds(30);
constexpr auto kPollInterval = std::chrono::milliseconds(100);
// Deep enough for a message box's label inside its window; a window's
// tree is walked no further, which keeps a walk short.
constexpr int kDepth = 4;

const QString kAccessible = QStringLiteral("org.a11y.atspi.Accessible");

// One object on the bus: the connection that serves it and its path.
struct TReference {
  QString Service;
  QDBusObjectPath Path;
};

QDBusArgument& operator<<(QDBusArgument& argument, const TReference& reference) {
  argument.beginStructure();
  argument << reference.Service << reference.Path;
  argument.endStructure();
  return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, TReference& reference) {
  argument.beginStructure();
  argument >> reference.Service >> reference.Path;
  argument.endStructure();
  return argument;
}

}  // namespace

Q_DECLARE_METATYPE(TReference)

namespace {

// Plain method calls: QDBusInterface would first ask each object to
// describe itself, one more round trip per object, and keep the answers.
QDBusMessage Call(const QDBusConnection& bus, const QString& service, const QString& path,
                  const QString& interface, const QString& method,
                  const QVariantList& arguments = {}) {
  QDBusMessage message = QDBusMessage::createMethodCall(service, path, interface, method);
  message.setArguments(arguments);
  return bus.call(message);
}

const QString kLauncher = QStringLiteral("org.a11y.Bus");
const QString kLauncherPath = QStringLiteral("/org/a11y/bus");
const QString kProperties = QStringLiteral("org.freedesktop.DBus.Properties");

void Enable() {
  const QDBusMessage reply = Call(QDBusConnection::sessionBus(), kLauncher, kLauncherPath,
                                  kProperties, QStringLiteral("Set"),
                                  {QStringLiteral("org.a11y.Status"), QStringLiteral("IsEnabled"),
                                   QVariant::fromValue(QDBusVariant(true))});
  if (reply.type() == QDBusMessage::ErrorMessage) {
    throw std::runtime_error("cannot turn accessibility on: " + reply.errorMessage().toStdString());
  }
}

class TTree {
 public:
  TTree() : Bus_(Connect()) {}
  ~TTree() { QDBusConnection::disconnectFromBus(Bus_.name()); }
  TTree(const TTree&) = delete;
  TTree& operator=(const TTree&) = delete;

  QList<TReference> Children(const TReference& node) const {
    const QDBusReply<QList<TReference>> children = CallOn(node, QStringLiteral("GetChildren"));
    return children.isValid() ? children.value() : QList<TReference>();
  }
  QString RoleName(const TReference& node) const {
    const QDBusReply<QString> role = CallOn(node, QStringLiteral("GetRoleName"));
    return role.isValid() ? role.value() : QString();
  }
  QString Name(const TReference& node) const {
    const QDBusReply<QDBusVariant> name =
        Call(Bus_, node.Service, node.Path.path(), kProperties, QStringLiteral("Get"),
             {kAccessible, QStringLiteral("Name")});
    return name.isValid() ? name.value().variant().toString() : QString();
  }

  QList<TReference> Windows() const {
    const TReference desktop{QStringLiteral("org.a11y.atspi.Registry"),
                             QDBusObjectPath(QStringLiteral("/org/a11y/atspi/accessible/root"))};
    QList<TReference> windows;
    for (const TReference& application : Children(desktop)) windows += Children(application);
    return windows;
  }

  // The title of a message window saying `text`, if one shows.
  std::optional<QString> MessageTitle(const QString& text) const {
    for (const TReference& window : Windows()) {
      const QString role = RoleName(window);
      // Qt names the roles "alert message" and "dialog".
      if (!role.contains(QStringLiteral("alert")) && !role.contains(QStringLiteral("dialog"))) {
        continue;
      }
      if (Says(window, text, kDepth)) return Name(window);
    }
    return std::nullopt;
  }

 private:
  // The accessibility bus, whose address the launcher on the session bus
  // hands out.
  static QDBusConnection Connect() {
    const QDBusReply<QString> address =
        Call(QDBusConnection::sessionBus(), kLauncher, kLauncherPath, kLauncher,
             QStringLiteral("GetAddress"));
    if (!address.isValid()) {
      throw std::runtime_error("no accessibility bus: " + address.error().message().toStdString());
    }
    QDBusConnection bus = QDBusConnection::connectToBus(address.value(), QStringLiteral("a11y"));
    if (!bus.isConnected()) throw std::runtime_error("cannot connect to the accessibility bus");
    return bus;
  }

  QDBusMessage CallOn(const TReference& node, const QString& method) const {
    return Call(Bus_, node.Service, node.Path.path(), kAccessible, method);
  }

  bool Says(const TReference& node, const QString& text, int depth) const {
    if (Name(node) == text) return true;
    if (depth == 0) return false;
    for (const TReference& child : Children(node)) {
      if (Says(child, text, depth - 1)) return true;
    }
    return false;
  }

  QDBusConnection Bus_;
};

int ExpectMessage(const QString& text, bool shown) {
  const TTree tree;
  const auto deadline = std::chrono::steady_clock::now() + kPatience;
  for (;;) {
    const std::optional<QString> title = tree.MessageTitle(text);
    if (title.has_value() == shown) {
      if (shown) {
        std::printf("message \"%s\" shown, titled \"%s\"\n", qPrintable(text), qPrintable(*title));
      }
      return 0;
    }
    if (std::chrono::steady_clock::now() > deadline) {
      std::printf("message \"%s\" %s; the windows:\n", qPrintable(text),
                  shown ? "not shown" : "still shown");
      for (const TReference& window : tree.Windows()) {
        std::printf("  %s \"%s\"\n", qPrintable(tree.RoleName(window)),
                    qPrintable(tree.Name(window)));
      }
      return 1;
    }
    std::this_thread::sleep_for(kPollInterval);
  }
}

int Run(const QStringList& args) {
  qDBusRegisterMetaType<TReference>();
  qDBusRegisterMetaType<QList<TReference>>();
  const QString command = args.value(0);
  if (command == QStringLiteral("enable") && args.size() == 1) {
    Enable();
    return 0;
  }
  if (command == QStringLiteral("expect-message") && args.size() == 2) {
    return ExpectMessage(args[1], true);
  }
  if (command == QStringLiteral("expect-no-message") && args.size() == 2) {
    return ExpectMessage(args[1], false);
  }
  throw std::invalid_argument("unknown command; see the top of AccessibleTool.cpp");
}

}  // namespace

int main(int argc, char** argv) {
  const QCoreApplication application(argc, argv);
  try {
    return Run(QCoreApplication::arguments().mid(1));
  } catch (const std::exception& error) {
    std::fprintf(stderr, "doorsketch_a11y_tool: %s\n", error.what());
    return 2;
  }
}
