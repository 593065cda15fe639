#pragma once

#include "BehaviouralContext.h"

#include <memory>

namespace pneumora {

// Base of plain presenters that own a BehaviouralContext: its view calls these steps from its own
// lifecycle, and each step raises the matching notification of the context. A derived presenter that
// overrides a step calls the base first, then does its own work.
class BehaviouralPresenter {
public:
    // `context` is never null.
    explicit BehaviouralPresenter(std::shared_ptr<BehaviouralContext> context);
    virtual ~BehaviouralPresenter() = default;
    BehaviouralPresenter(const BehaviouralPresenter&) = delete;
    BehaviouralPresenter& operator=(const BehaviouralPresenter&) = delete;

    virtual void Awake() { _context->Awake(); }
    virtual void Start() { _context->Start(); }
    virtual void OnEnable() { _context->OnEnable(); }
    virtual void OnDisable() { _context->OnDisable(); }
    // Destroys the context: its destroy handlers run, then every handler is detached.
    virtual void OnDestroy() { _context->Destroy(); }
    virtual void Update() { _context->Update(); }
    virtual void FixedUpdate() { _context->FixedUpdate(); }
    virtual void LateUpdate() { _context->LateUpdate(); }

protected:
    BehaviouralContext& context() const { return *_context; }

private:
    std::shared_ptr<BehaviouralContext> _context;
};

} // namespace pneumora
