// Touch events made inside the page, for where a driver cannot put a real finger on the screen
// (WebKit) and for the cases no real finger makes (a finger's lost "end"). `sendTouchEvent` runs
// in the page: it is handed to evaluate() and must use nothing from outside itself.
//
// Each engine lets a page make a Touch its own way: Chromium with `new Touch`, WebKit only with
// its old document.createTouch (its Touch constructor is illegal on a desktop), and Firefox not
// at all (it fires touch events at the page but has no TouchEvent for it to make), so there the
// event is a plain one carrying the lists the page reads.

// `fingers`: every finger on the screen after the event, [{ id, x, y, startX, startY }] in CSS
// pixels; `changed`: those of them the event is about, fingers lifted included.
export function sendTouchEvent(type, fingers, changed) {
  const makeTouch = ({ id, x, y, startX, startY }) => {
    // A touch belongs to the element it started on, wherever it goes after.
    const target = document.elementFromPoint(startX ?? x, startY ?? y) ?? document.body;
    if (typeof Touch === 'function') {
      try {
        return new Touch({ identifier: id, target, clientX: x, clientY: y, pageX: x, pageY: y,
          screenX: x, screenY: y });
      } catch {
        if (document.createTouch) return document.createTouch(window, target, id, x, y, x, y);
      }
    }
    return { identifier: id, target, clientX: x, clientY: y, pageX: x, pageY: y };
  };
  const all = new Map(fingers.map((finger) => [finger.id, makeTouch(finger)]));
  const changedTouches = changed.map((finger) => all.get(finger.id) ?? makeTouch(finger));
  const touches = [...all.values()];
  const madeByPage = typeof TouchEvent === 'function';
  const list = (items) =>
    (madeByPage && document.createTouchList ? document.createTouchList(...items) : items);
  const init = { touches: list(touches), targetTouches: list(touches),
    changedTouches: list(changedTouches), bubbles: true, cancelable: true, composed: true };
  let event;
  if (madeByPage) {
    event = new TouchEvent(type, init);
  } else {
    event = new Event(type, init);
    for (const name of ['touches', 'targetTouches', 'changedTouches'])
      Object.defineProperty(event, name, { value: init[name] });
  }
  (changedTouches[0]?.target ?? document).dispatchEvent(event);
}
