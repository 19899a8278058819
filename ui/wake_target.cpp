// A typed queued connection: the event carrying the call is Qt's own, made and taken by Qt,
// and it is dropped with the target.
#include "ui/wake_target.h"

namespace pixmora {

TWakeTarget::TWakeTarget(std::function<void()> on_wake) : on_wake_(std::move(on_wake)) {
    connect(
        this, &TWakeTarget::WakeRequested, this, [this] { on_wake_(); }, Qt::QueuedConnection);
}

void TWakeTarget::Wake() { emit WakeRequested(); }

}  // namespace pixmora
