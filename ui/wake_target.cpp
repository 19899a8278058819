// A typed queued call: the event carrying it is Qt's own, and it is dropped with the target.
#include "ui/wake_target.h"

namespace pixmora {

TWakeTarget::TWakeTarget(std::function<void()> on_wake) : on_wake_(std::move(on_wake)) {}

void TWakeTarget::Wake() {
    QMetaObject::invokeMethod(
        this, [this] { on_wake_(); }, Qt::QueuedConnection);
}

}  // namespace pixmora
