#pragma once

#include "kit/namespaces.h"

/// The publisher's remote values. Until `IsInitialised` a reader uses its own tuned field instead.
namespace Vostrel::DVR {

bool IsInitialised();

bool ENABLE_GDPR();
bool ENABLE_IDFA_PREPOPUP();
bool ENABLE_IDFA();
int IS_DELTA_LEVEL();
int IS_FIRST_LEVEL();
int EASY_LEVELS();
double ALLY_LEVELUP_POWER_MULTIPLIER();

}  // namespace Vostrel::DVR
