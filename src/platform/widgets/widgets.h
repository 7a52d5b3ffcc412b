#pragma once

// All that a form is made of.

#include "platform/widgets/Grid.h"
#include "platform/widgets/choices.h"
#include "platform/widgets/edits.h"
#include "platform/widgets/events.h"
#include "platform/widgets/layout.h"
#include "platform/widgets/messages.h"
#include "platform/widgets/tabs.h"
