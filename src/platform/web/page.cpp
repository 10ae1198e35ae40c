/*
 * Stops the build when the page's numbers differ from those of the mixer or the web requests.
 */
#include "platform/web/page.h"

#include "platform/media/mixer.h"
#include "platform/services/http_request.h"

static_assert(zimblora::page::kMixRate == zimblora::Mixer::kRate &&
              zimblora::page::kLargestReply == zimblora::HttpRequest::kLargestReply);

int zimblora::page::zimblora_contract() { return kContract; }
