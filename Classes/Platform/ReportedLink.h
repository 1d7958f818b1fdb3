#pragma once

/// The link to the controller as the phone has reported it, marked the moment that each report comes, on whatever
/// thread: the work of a report may wait long in the main thread's queue, and the phone has moved on by then.
namespace tumbix::reportedLink {

/// Which link the reports stand at. Each drop moves it on, and so does a connection that replaces a link without a
/// drop before it; a connection after a drop does not, since the new link's first chunks may come before it.
unsigned current();
/// From a reported drop until the next reported connection: no write may reach the controller then.
bool isLost();

/// Whether the connection replaces a link that was up, with no drop reported between.
bool connected();
void dropped();

} // namespace tumbix::reportedLink
