// One fresh window and a list of events run on it.
#pragma once

#include "DriverEvents.h"
#include "EventDelivery.h"
#include "Failure.h"
#include "WindowChecks.h"

#include <vector>

namespace varnel::driver {

// The event an episode is at, for the note a crash prints.
inline int crashEvent = -1;

class Episode {
  public:
    explicit Episode(unsigned groups) : delivery_(groups), checks_(delivery_) {}

    Failure run(const std::vector<Event>& events, int grabEvery);

    QLineEdit* box(Channel c) const { return delivery_.box(c); }
    const std::vector<MenuNote>& menuNotes() const { return delivery_.menuNotes(); }

  private:
    EventDelivery delivery_;
    WindowChecks checks_;
};

} // namespace varnel::driver
