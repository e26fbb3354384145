// The game's controls on a touch screen: a d-pad and a fire button, page elements beside the
// picture (touch-layout.js places them), which hand the game the same key events as the arrows
// and Space, so that the game cannot tell a finger from a key. Every touch event lists every
// finger on the screen, so the keys held are worked out anew from all of them each time: moving
// and firing go together, a finger slides from one direction to the next or off a control, and
// a lost "end" cannot leave a key held. Other pointers (a mouse, a pen) are followed the same
// way while pressed. The controls show on a touch screen (a coarse pointer, or from the first
// touch), never while a game controller is connected.
'use strict';

(() => {
  const directions = [
    { label: 'Up', code: 'ArrowUp', x: 0, y: -1 },
    { label: 'Down', code: 'ArrowDown', x: 0, y: 1 },
    { label: 'Left', code: 'ArrowLeft', x: -1, y: 0 },
    { label: 'Right', code: 'ArrowRight', x: 1, y: 0 },
  ];
  const fire = { label: 'Fire', code: 'Space' };
  const keyNames = { ArrowUp: 'ArrowUp', ArrowDown: 'ArrowDown', ArrowLeft: 'ArrowLeft',
    ArrowRight: 'ArrowRight', Space: ' ' };

  // A control takes a finger up to this far from its centre, in its radius: fingers are blunt.
  const reach = 1.3;
  // A thumb resting on the d-pad's middle holds no direction.
  const deadZone = 0.2;
  // A direction is held while the finger lies within 60° of its arm: between two arms, both.
  const withinArm = Math.cos(Math.PI / 3);

  function controlElement(className, control) {
    const element = document.createElement('div');
    element.className = className;
    element.setAttribute('role', 'button');
    element.setAttribute('aria-label', control.label);
    control.element = element;
    return element;
  }

  const panel = document.createElement('div');
  panel.id = 'touch-controls';
  panel.hidden = true;
  const pad = document.createElement('div');
  pad.className = 'touch-pad';
  for (const direction of directions)
    pad.append(controlElement(`touch-arm touch-${direction.label.toLowerCase()}`, direction));
  panel.append(pad, controlElement('touch-fire', fire));
  fire.element.textContent = 'Fire';
  // Inside the element that goes full screen, so that the controls go with it.
  const screen = document.getElementById('screen');
  screen.insertBefore(panel, document.getElementById('fullscreen'));

  function circleOf(element) {
    const box = element.getBoundingClientRect();
    return { x: box.left + box.width / 2, y: box.top + box.height / 2, radius: box.width / 2 };
  }

  function keysAt(x, y, keys) {
    const padCircle = circleOf(pad);
    const dx = x - padCircle.x;
    const dy = y - padCircle.y;
    const distance = Math.hypot(dx, dy);
    if (distance >= deadZone * padCircle.radius && distance <= reach * padCircle.radius) {
      for (const direction of directions)
        if ((dx * direction.x + dy * direction.y) / distance > withinArm) keys.add(direction.code);
    }
    const fireCircle = circleOf(fire.element);
    if (Math.hypot(x - fireCircle.x, y - fireCircle.y) <= reach * fireCircle.radius)
      keys.add(fire.code);
  }

  // Bubbling from the canvas, the events reach every listener that a real key's would.
  const canvas = document.getElementById('canvas');
  function sendKey(type, code) {
    canvas.dispatchEvent(new KeyboardEvent(type, { code, key: keyNames[code], bubbles: true,
      cancelable: true }));
  }

  let fingers = [];            // where the touch screen's fingers are, from its latest event
  const pointers = new Map();  // other pointers pressed, by id
  let held = new Set();

  function update() {
    const keys = new Set();
    if (!panel.hidden)
      for (const { x, y } of [...fingers, ...pointers.values()]) keysAt(x, y, keys);
    for (const code of held) if (!keys.has(code)) sendKey('keyup', code);
    for (const code of keys) if (!held.has(code)) sendKey('keydown', code);
    held = keys;
    for (const control of [...directions, fire])
      control.element.classList.toggle('held', keys.has(control.code));
  }

  function releaseAll() {
    fingers = [];
    pointers.clear();
    update();
  }

  const coarsePointer = matchMedia('(pointer: coarse)');
  let touched = false;

  // `leaving`: the controller of a 'gamepaddisconnected', which the browser may still list.
  function controllerConnected(leaving) {
    try {
      return Array.from(navigator.getGamepads?.() ?? []).some((gamepad) =>
        gamepad?.connected && gamepad.index !== leaving?.index);
    } catch {
      return false;  // a page that may not ask has no controller to hide for
    }
  }

  function showOrHide(event) {
    const show = (coarsePointer.matches || touched) &&
      !controllerConnected(event?.type === 'gamepaddisconnected' ? event.gamepad : undefined);
    if (show === !panel.hidden) return;
    panel.hidden = !show;
    document.documentElement.classList.toggle('touch-controls', show);
    if (!show) releaseAll();
    window.dispatchEvent(new Event('touchcontrolschange'));
  }

  function touchedOnce() {
    if (touched) return;
    touched = true;
    showOrHide();
  }

  // Touches land anywhere: on the controls, the picture or the black around it. Cancelling them
  // keeps the browser from scrolling, zooming, selecting or opening its long-press menu; only
  // the page's real buttons (full screen, play again) keep their taps.
  const touchOptions = { passive: false };
  for (const type of ['touchstart', 'touchmove', 'touchend']) {
    document.addEventListener(type, (event) => {
      touchedOnce();
      fingers = Array.from(event.touches, (touch) => ({ x: touch.clientX, y: touch.clientY }));
      if (!(event.target instanceof Element && event.target.closest('button')))
        event.preventDefault();
      update();
    }, touchOptions);
  }
  document.addEventListener('touchcancel', releaseAll, touchOptions);

  // Touches come as touch events too, where the browser has them; every other pointer is
  // followed here while pressed. A move without a button pressed is an "up" that went astray.
  const followed = (event) => event.pointerType !== 'touch' || !('ontouchstart' in window);
  document.addEventListener('pointerdown', (event) => {
    if (event.pointerType === 'touch') touchedOnce();
    if (!followed(event)) return;
    pointers.set(event.pointerId, { x: event.clientX, y: event.clientY });
    update();
  });
  document.addEventListener('pointermove', (event) => {
    if (!pointers.has(event.pointerId)) return;
    if (event.buttons === 0) pointers.delete(event.pointerId);
    else pointers.set(event.pointerId, { x: event.clientX, y: event.clientY });
    update();
  });
  for (const type of ['pointerup', 'pointercancel']) {
    document.addEventListener(type, (event) => {
      if (pointers.delete(event.pointerId)) update();
    });
  }

  document.addEventListener('contextmenu', (event) => event.preventDefault());
  window.addEventListener('gesturestart', (event) => event.preventDefault());  // Safari's pinch

  window.addEventListener('blur', releaseAll);
  window.addEventListener('pagehide', releaseAll);
  document.addEventListener('visibilitychange', () => {
    if (document.hidden) releaseAll();
  });

  coarsePointer.addEventListener('change', showOrHide);
  window.addEventListener('gamepadconnected', showOrHide);
  window.addEventListener('gamepaddisconnected', showOrHide);
  showOrHide();
})();
