/*
 * Each component sets its option once, from its creation or start hook, and nothing here undoes it
 * when the component goes away.
 */
#include "kit/core/app_options.h"

#include "platform/application.h"
#include "platform/fields.h"
#include "platform/run_state.h"
#include "platform/scenes.h"

namespace TRAMELGameKit {

void DontDestroy::Created() { Scenes::KeepAcrossLoads(Owner()); }

void SleepTimeOut::Started() { Service<Application>().keepScreenAwake = true; }

void TargetFrameRate::Describe(Fields& f) { f("m_FrameRate", m_FrameRate).Above(0); }

void TargetFrameRate::Started() { Service<Application>().targetFrameRate = m_FrameRate; }

}  // namespace TRAMELGameKit
