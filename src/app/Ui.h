#pragma once

// What nearly every screen needs. It is precompiled, so it lists only headers that seldom change.

#include "app/Prelude.h"
#include "app/config/Colors.h"
#include "app/config/Constants.h"
#include "app/config/Lang.h"
#include "app/protobuf/Messages.h"
#include "engine/action/Actions.h"
#include "engine/base/Runtime.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/widget/Button.h"
#include "engine/widget/Image.h"
#include "engine/widget/Panel.h"
#include "engine/widget/Text.h"
