#pragma once

// What nearly every screen needs. It is precompiled, so it lists only headers that seldom change.
// Messages stay out: GCC instantiates their accessors again for every source, which would triple its compile time.

#include "app/Prelude.h"
#include "app/config/Colors.h"
#include "app/config/Constants.h"
#include "app/config/Lang.h"
#include "app/protobuf/Base.pb.h"
#include "app/protobuf/GameCmd.pb.h"
#include "app/protobuf/GameError.pb.h"
#include "app/protobuf/config/ConfigEnums.pb.h"
#include "app/protobuf/logic/LogicEnums.pb.h"
#include "engine/action/Actions.h"
#include "engine/base/Runtime.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/widget/Button.h"
#include "engine/widget/Image.h"
#include "engine/widget/Panel.h"
#include "engine/widget/Text.h"
