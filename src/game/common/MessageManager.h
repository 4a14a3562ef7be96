#pragma once

#include "engine/scene/Singleton.h"

namespace vex {

class Label;

/// The toast: one short message at a time, over everything but a transition.
class MessageManager : public Singleton<MessageManager> {
public:
    static constexpr const char* kTemplate = "common/toast";

    void Describe(Fields& fields) override;
    /// Dropped while another message shows.
    void Show(const std::string& message);

private:
    void OnCreated() override;

    Handle<Node> _boxMessage;
    Handle<Label> _message;
    float _animDuration = 3;
};

} // namespace vex
