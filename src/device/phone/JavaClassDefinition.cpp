#include "device/phone/JavaClassDefinition.h"

#include <fmt/format.h>

#include "device/Phone.h"

namespace zezavedi::device {

class JavaClassDefinition::Handle final : public sdk::IJavaObject {
public:
    Handle(const JavaClassDefinition& definition, const Members& members, const sdk::JavaMap& ownFields)
        : _definition(definition), _members(members), _ownFields(ownFields.begin(), ownFields.end()) {}

    const std::string& ClassName() const override { return _definition._name; }

    sdk::JavaValue Invoke(std::string_view method, const sdk::JavaArguments& arguments) override {
        return _definition.Invoke(_members, method, arguments);
    }

    sdk::JavaValue ReadField(std::string_view field) override {
        for (const auto* fields : {&_ownFields, &_members.Fields}) {
            if (const auto found = fields->find(field); found != fields->end()) {
                return found->second;
            }
        }
        sdk::ThrowNoSuchField(ClassName(), field);
    }

private:
    const JavaClassDefinition& _definition;
    const Members& _members;
    const decltype(Members::Fields) _ownFields;
};

JavaClassDefinition::JavaClassDefinition(Phone& phone, std::string name)
    : _phone(phone), _name(std::move(name)) {
    Constructor([] {});
}

JavaClassDefinition& JavaClassDefinition::StaticField(std::string name, sdk::JavaValue value) {
    _statics.Fields[std::move(name)] = std::move(value);
    return *this;
}

JavaClassDefinition& JavaClassDefinition::Field(std::string name, sdk::JavaValue value) {
    _instances.Fields[std::move(name)] = std::move(value);
    return *this;
}

JavaClassDefinition& JavaClassDefinition::Mask(std::string method, std::size_t argument, Redaction redact) {
    _maskedArguments.emplace(std::move(method), MaskedArgument{argument, std::move(redact)});
    return *this;
}

sdk::JavaObject JavaClassDefinition::NewInstance(const sdk::JavaMap& fields) const {
    return sdk::JavaObject(std::make_shared<Handle>(*this, _instances, fields));
}

sdk::JavaObject JavaClassDefinition::Statics() const {
    return sdk::JavaObject(std::make_shared<Handle>(*this, _statics, sdk::JavaMap()));
}

JavaClassDefinition& JavaClassDefinition::Add(Members& members, std::string name, Overload overload) {
    const std::pair signature(std::move(name), overload.ParameterCount);
    members.Methods[signature] = std::move(overload);
    return *this;
}

sdk::JavaValue JavaClassDefinition::Invoke(const Members& members, std::string_view method,
                                           const sdk::JavaArguments& arguments) const {
    const auto found = members.Methods.find({std::string(method), arguments.size()});
    if (found == members.Methods.end()) {
        sdk::ThrowNoSuchMethod(_name, fmt::format("{} with {} arguments", method, arguments.size()));
    }
    const Call call = _phone.Receive(_name, method, WithoutSecrets(method, arguments));
    const sdk::JavaValue result = found->second.Run(call, arguments);
    return method == sdk::JavaConstructorName ? NewInstance() : result;
}

sdk::JavaArguments JavaClassDefinition::WithoutSecrets(std::string_view method,
                                                       sdk::JavaArguments arguments) const {
    for (const auto& [name, mask] : _maskedArguments) {
        if (name == method && mask.Index < arguments.size()) {
            sdk::JavaValue& argument = arguments[mask.Index];
            argument = mask.Redact ? mask.Redact(argument.As<std::string>()) : std::string(Journal::Masked);
        }
    }
    return arguments;
}

}  // namespace zezavedi::device
