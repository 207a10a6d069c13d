#pragma once

#include <string>
#include <string_view>

// Every address that the game hands to the browser, a store or another application passes here. Links come from the
// settings, the scene and the downloaded promotion list, so none of them is trusted.
namespace Zentri {

// Only the web, the stores and the social networks' applications: http, https, market, itms-apps, onestore, fb and
// instagram, in any case, each followed by "://". A control character anywhere makes it no link.
bool IsOpenableLink(std::string_view url);

// Opens an openable link and tells whether it did. Any other goes to the log and opens nothing, as does one that the
// system could not open; an empty one, which is a link left unset, is passed over in silence.
bool OpenLink(const std::string& url);

}  // namespace Zentri
