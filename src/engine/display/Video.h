#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// The place of a film. There is no decoder, so every film ends in the frame after it began.
class Video : public Node {
public:
    enum class Event { Playing, Paused, Completed };

    explicit Video(std::string file);

    const std::string& file() const { return film; }
    bool playing() const { return ending.active(); }
    /// Starts the film, or goes on with a paused one.
    void play();
    void pause();

    Signal<Event> changed;

private:
    std::string film;
    Timer ending;
};

}  // namespace engine
