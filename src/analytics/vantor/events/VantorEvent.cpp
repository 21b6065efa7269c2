/*
 * Validates an event, writes its set fields as JSON and hands that to the client. Queue and
 * TransmitWithResponse pass the hand-over to Fill as a completion, which an override may run later
 * on a copy. The lambdas therefore read the event they are given and never capture this.
 */
#include "analytics/vantor/events/VantorEvent.h"

namespace zezavedi::analytics::corvanta {

std::string VantorEvent::Serialize() const {
    std::string json;
    for (const AField* field : Fields()) {
        if (field->IsSet()) {
            // The comma depends on what is already written, so skipped fields leave no stray one.
            json += json.empty() ? "" : ",";
            field->AppendTo(json);
        }
    }
    return json;
}

void VantorEvent::Queue() {
    Fill([](const VantorEvent& filled) { Client().Queue(filled.TypeName(), filled.ToJson()); });
}

bool VantorEvent::MaybeQueue(unsigned queuePercentage) {
    const bool isChosen = Client().ShouldQueue(queuePercentage);
    if (isChosen) {
        Queue();
    }
    return isChosen;
}

void VantorEvent::TransmitWithResponse(TransmitResponseCallback callback) {
    Fill([callback = std::move(callback)](const VantorEvent& filled) {
        Client().TransmitWithResponse(filled.TypeName(), filled.ToJson(), callback);
    });
}

void VantorEvent::Fill(const Completion& completion) {
    for (const AField* field : Fields()) {
        field->Validate();
    }
    completion(*this);
}

}  // namespace zezavedi::analytics::corvanta
