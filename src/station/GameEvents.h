/*
 * Ties each event name to a family at compile time. A family passes itself to NamedEvent, whose
 * Type is then a name meant for that family alone, so a BuildEvent cannot be made from an
 * InputEvent's name. The base Event receives just the name.
 */
#pragma once

#include "display/events/Event.h"

// The game's own events. None carries anything: a listener asks the sender what it needs to know.
template <class Self>
class NamedEvent : public Event {
public:
    using Type = EventType<Self>;

    explicit NamedEvent(Type eventType) : Event(eventType.name) {}
};

struct BuildEvent : NamedEvent<BuildEvent> {
    using NamedEvent::NamedEvent;

    // Sent when a pending room appears, is retyped, is built or is put away, and after a reset.
    static constexpr Type ROOM_CHANGE{"buildevent_room_change"};
    static constexpr Type QUEUE_NEXT{"buildevent_queue_change"};
    // Also sent when a room is sold or cancelled, since its shape may have gone back into the
    // queue.
    static constexpr Type QUEUE_RESET{"buildevent_queue_reset"};
    static constexpr Type SELECTED_CHANGE{"buildevent_selected_change"};
    // Covers a turn as well as a move.
    static constexpr Type ROOM_MOVE{"buildevent_room_move"};
    static constexpr Type UPDATE{"buildevent_update"};
};

struct EnemyEvent : NamedEvent<EnemyEvent> {
    using NamedEvent::NamedEvent;

    static constexpr Type WAVE_START{"gameevent_wave_start"};
    static constexpr Type WAVE_COMPLETE{"gameevent_wave_complete"};
};

struct GameEvent : NamedEvent<GameEvent> {
    using NamedEvent::NamedEvent;

    static constexpr Type NEW_GAME{"gameevent_new_game"};
    static constexpr Type NEW_GAME_PLUS{"gameevent_new_game_plus"};
    static constexpr Type NEW_GAME_ZEN{"gameevent_new_game_zen"};
    static constexpr Type MENU{"gameevent_menu"};
    static constexpr Type RESUME_GAME{"gameevent_resume_game"};
};

struct InputEvent : NamedEvent<InputEvent> {
    using NamedEvent::NamedEvent;

    static constexpr Type BUILD{"inputevent_build"};
    static constexpr Type MOVE{"inputevent_move"};
    static constexpr Type ROTATE{"inputevent_rotate"};
    static constexpr Type MENU{"inputevent_menu"};
};

struct MessageBarEvent : NamedEvent<MessageBarEvent> {
    using NamedEvent::NamedEvent;

    static constexpr Type SHOW{"messagebarevent_show"};
    static constexpr Type HIDE{"messagebarevent_hide"};
};
