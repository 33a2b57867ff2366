// The browser's side of the web window system: it makes the elements that
// the C++ side asks for, and queues what the user does as events, which the
// program's message loop takes one at a time (WaitEvent). It decides
// nothing itself: every action goes back to the window objects.
var KVT = {
  els: {},
  queue: [],
  waiter: null,
  // Up to this many rows a table is built whole.
  allRows: 400,

  // An event: [window, kind, id, control, code]; kinds as in WebEvents.h.
  push: function (ev) {
    KVT.queue.push(ev);
    if (KVT.waiter) {
      var w = KVT.waiter;
      KVT.waiter = null;
      w(KVT.queue.shift());
    }
  },
  next: function (poll) {
    if (KVT.queue.length) return Promise.resolve(KVT.queue.shift());
    if (poll) return new Promise(function (r) { setTimeout(function () { r(KVT.queue.length ? KVT.queue.shift() : [0, 0, 0, 0, 0]); }, 0); });
    return new Promise(function (r) { KVT.waiter = r; });
  },

  root: function () { return document.getElementById('kvt-app') || document.body; },
  el: function (h) { return KVT.els[h] || null; },
  handleOf: function (node) {
    while (node && node !== document) {
      if (node.dataset && node.dataset.kvt) return Number(node.dataset.kvt);
      node = node.parentNode;
    }
    return 0;
  },
  // Lines are separated by a carriage return, a line feed or both.
  lines: function (t) { return t.replace(/\r\n/g, '\n').replace(/\r/g, '\n'); },
  // A menu text without its mnemonic sign.
  plain: function (t) { return t.replace(/&(.)/g, '$1'); },
  // The mnemonic of a text: the character after a single '&', lower case.
  mnemonic: function (t) {
    for (var i = 0; i + 1 < t.length; ++i) {
      if (t[i] !== '&') continue;
      if (t[i + 1] !== '&') return t[i + 1].toLowerCase();
      ++i;
    }
    return '';
  },
  // A control's text without its mnemonic sign; the marked letter becomes
  // the element's access key (Alt+letter in the browser) while the focus
  // is in its window: the page holds several windows, each with keys of
  // its own.
  caption: function (e, t) {
    var key = KVT.mnemonic(t);
    if (key) e.dataset.kvtKey = key;
    else delete e.dataset.kvtKey;
    KVT.keysSoon();
    return KVT.plain(t);
  },
  // The access keys of the window with the focus (or of the form) on,
  // the others' off.
  keys: function () {
    KVT.keysPending = false;
    var a = document.activeElement;
    var win = a && a.closest ? a.closest('dialog[open], .kvt-window') : null;
    if (!win) win = KVT.root().querySelector('.kvt-window');
    document.querySelectorAll('[data-kvt-key]').forEach(function (e) {
      e.accessKey = e.closest('dialog, .kvt-window') === win ? e.dataset.kvtKey : '';
    });
  },
  keysSoon: function () {
    if (KVT.keysPending) return;
    KVT.keysPending = true;
    Promise.resolve().then(KVT.keys);
    if (!KVT.keysWatched) {
      KVT.keysWatched = true;
      document.addEventListener('focusin', KVT.keys);
    }
  },
  name: function (h) { return 'kvt-' + h; },

  window: function (h, caption, modal, closable) {
    var w = document.createElement(modal ? 'dialog' : 'section');
    w.className = 'kvt-window' + (modal ? ' kvt-modal' : '');
    w.id = KVT.name(h);
    w.hidden = !modal;
    // A window of its own takes the focus when it opens: its heading is read.
    if (closable) w.tabIndex = -1;
    var title = document.createElement(modal ? 'h2' : 'h1');
    title.id = KVT.name(h) + '-titel';
    title.textContent = caption;
    w.setAttribute('aria-labelledby', title.id);
    w.appendChild(title);
    var client = document.createElement('div');
    client.className = 'kvt-client';
    w.appendChild(client);
    w.kvtClient = client;
    w.addEventListener('keydown', function (e) {
      if (e.defaultPrevented || e.altKey || e.ctrlKey || e.metaKey) return;
      var t = e.target;
      if (e.key === 'F10' && w.kvtMenu) {
        // F10 enters the menu bar, as on the desktop.
        e.preventDefault();
        w.kvtMenu.querySelector('summary').focus();
      } else if (e.key === 'Enter') {
        // Buttons and menus take Enter themselves.
        if (t.tagName === 'BUTTON' || t.tagName === 'SUMMARY') return;
        e.preventDefault();
        KVT.push([h, 3, 0, KVT.handleOf(t), 0]);
      } else if (e.key === 'Escape') {
        var menu = t.closest ? t.closest('details[open]') : null;
        if (menu) {
          menu.open = false;
          menu.querySelector('summary').focus();
          e.preventDefault();
          return;
        }
        // Escape closes a window of its own class (only that one, as on the
        // desktop); in a dialog window it is the cancel command.
        if (!modal) {
          e.preventDefault();
          KVT.push([h, closable ? 2 : 5, 0, 0, 0]);
        }
      }
    });
    if (modal) {
      // Escape on a modal dialog: the window object decides.
      w.addEventListener('cancel', function (e) {
        e.preventDefault();
        KVT.push([h, 5, 0, 0, 0]);
      });
    }
    if (closable) {
      var close = document.createElement('button');
      close.type = 'button';
      close.className = 'kvt-sluiten';
      close.textContent = 'Sluiten';
      close.addEventListener('click', function () { KVT.push([h, 2, 0, 0, 0]); });
      w.appendChild(close);
    }
    KVT.root().appendChild(w);
    KVT.els[h] = w;
  },

  // A window's part by name, made on first use with its heading; its body.
  partBody: function (wh, name, heading) {
    var w = KVT.el(wh);
    if (!w) return null;
    var client = w.kvtClient;
    var part = client.querySelector('[data-part="' + name + '"]');
    if (!part) {
      part = document.createElement('section');
      part.dataset.part = name;
      if (heading) {
        var h = document.createElement('h2');
        h.textContent = heading;
        part.appendChild(h);
      }
      part.kvtBody = document.createElement('div');
      part.kvtBody.className = 'kvt-part';
      part.appendChild(part.kvtBody);
      client.appendChild(part);
    }
    return part.kvtBody;
  },

  part: function (wh, name, heading, kind, text, mark) {
    var body = KVT.partBody(wh, name, heading);
    if (!body) return;
    if (kind === 2) { KVT.drawing(wh, body, text); return; }
    if (kind === 3) { KVT.html(body, text); return; }
    body.textContent = '';
    body.kvtTable = null;
    if (kind === 0) {
      var p = document.createElement('p');
      p.textContent = text;
      body.appendChild(p);
      return;
    }
    // No text is no table: the part stays empty.
    var lines = text.split('\n').filter(function (l) { return l !== ''; });
    if (lines.length) KVT.table(body, lines[0], lines.length - 1, mark, lines.slice(1), function () {});
  },

  // The body of an HTML document of the program's own, in place of the old
  // one; a tab stop, so that the keyboard reaches and scrolls it.
  html: function (body, text) {
    var doc = new DOMParser().parseFromString(text, 'text/html');
    body.replaceChildren.apply(body, Array.from(doc.body.childNodes, function (n) {
      return document.importNode(n, true);
    }));
    body.classList.add('kvt-html');
    body.tabIndex = 0;
  },
  focusPart: function (wh, name) {
    var w = KVT.el(wh);
    var part = w ? w.kvtClient.querySelector('[data-part="' + name + '"]') : null;
    if (part) part.kvtBody.focus();
    if (part && part.kvtBody.classList.contains('kvt-html')) KVT.toAnchor(part.kvtBody);
  },
  // An HTML part scrolled to the section KVT.anchor names (F1 in a
  // window), or to its top; it takes the focus.
  toAnchor: function (body) {
    var target = KVT.anchor ? body.querySelector('#' + CSS.escape(KVT.anchor)) : null;
    body.scrollTop = target ? target.getBoundingClientRect().top - body.getBoundingClientRect().top + body.scrollTop : 0;
    body.focus();
  },

  // A table whose rows the program gives when they come into view.
  rowsTable: function (wh, name, heading, head, rows, mark) {
    var body = KVT.partBody(wh, name, heading);
    if (!body) return;
    body.textContent = '';
    KVT.table(body, head, rows, mark, [], function (from, to) { KVT.push([wh, 7, from, to, 0]); });
  },
  rows: function (wh, name, from, text) {
    var w = KVT.el(wh);
    var part = w ? w.kvtClient.querySelector('[data-part="' + name + '"]') : null;
    var t = part ? part.kvtBody.kvtTable : null;
    if (!t) return;
    text.split('\n').forEach(function (line, i) { if (line !== '') t.lines[from + i] = line; });
    t.draw(true);
  },

  // A table of Rows rows under its head, row Mark marked, from the row
  // texts in Lines (cells split by tabs); a row not there yet is asked for
  // once (Ask(from, to)) and shows empty until it comes. Up to allRows rows
  // are built whole; a longer table holds only the rows in view and some
  // around them, two spacer rows keeping the scroll bar and the row
  // positions as if all were there (the rows are of one height).
  table: function (body, head, rows, mark, lines, ask) {
    rows = Math.max(0, rows | 0);
    var cols = head.split('\t').length;
    var table = document.createElement('table');
    var row = function (line, i) {
      var tr = document.createElement('tr');
      var cells = line === undefined ? new Array(cols).fill('') : line.split('\t');
      cells.forEach(function (cell, c) {
        var td = document.createElement(i === 0 || c === 0 ? 'th' : 'td');
        if (i === 0) td.scope = 'col';
        else if (c === 0) td.scope = 'row';
        td.textContent = cell;
        tr.appendChild(td);
      });
      if (i - 1 === mark) tr.className = 'kvt-mark';
      return tr;
    };
    table.createTHead().appendChild(row(head, 0));
    var tbody = table.createTBody();
    body.appendChild(table);
    // One stop for Tab; the arrows scroll it.
    body.tabIndex = 0;
    body.onscroll = null;
    var t = { lines: lines, asked: new Uint8Array(rows) };
    body.kvtTable = t;
    var whole = rows <= KVT.allRows;
    var height = table.tHead.rows[0].getBoundingClientRect().height || 24;
    var spacer = function (n) {
      var tr = document.createElement('tr');
      tr.setAttribute('aria-hidden', 'true');
      var td = document.createElement('td');
      td.colSpan = cols;
      td.className = 'kvt-spacer';
      td.style.height = (n * height) + 'px';
      tr.appendChild(td);
      return tr;
    };
    var shown = [-1, -1];
    var centred = false;
    t.draw = function (again) {
      var from = 0;
      var to = rows;
      if (!whole) {
        from = Math.max(0, Math.floor(body.scrollTop / height) - 40);
        to = Math.min(rows, from + Math.ceil(body.clientHeight / height) + 80);
      }
      if (!again && from === shown[0] && to === shown[1]) return;
      shown = [from, to];
      for (var i = from, start = -1; i <= to; ++i) {
        var missing = i < to && t.lines[i] === undefined && !t.asked[i];
        if (missing && start < 0) start = i;
        if (!missing && start >= 0) {
          t.asked.fill(1, start, i);
          ask(start, i);
          start = -1;
        }
      }
      tbody.textContent = '';
      if (from > 0) tbody.appendChild(spacer(from));
      for (var j = from; j < to; ++j) tbody.appendChild(row(t.lines[j], j + 1));
      if (to < rows) tbody.appendChild(spacer(rows - to));
      // A whole table scrolls its marked row into view once it is there.
      var marked = whole && !centred && mark >= 0 && t.lines[mark] !== undefined ?
        table.querySelector('.kvt-mark') : null;
      if (marked) {
        centred = true;
        if (body.scrollHeight > body.clientHeight) body.scrollTop = marked.offsetTop - body.clientHeight / 2;
      }
    };
    if (!whole) {
      tbody.appendChild(spacer(rows));
      body.scrollTop = mark >= 0 ? mark * height - body.clientHeight / 2 : 0;
      body.onscroll = function () { window.requestAnimationFrame(function () { t.draw(false); }); };
    }
    t.draw(true);
  },

  // A drawing: the SVG document in place of the old one. The box's size
  // goes back to the program, which draws anew for it; a size not yet
  // drawn replaces the one queued before it.
  drawing: function (wh, body, svg) {
    var doc = new DOMParser().parseFromString(svg, 'image/svg+xml');
    var root = doc.documentElement;
    if (root.nodeName === 'svg') {
      root.setAttribute('role', 'img');
      // The ids of a document (its clip paths) are unique only in it: inline
      // beside other drawings they get the drawing's own prefix.
      if (!body.kvtPrefix) body.kvtPrefix = 'kvt-teken' + (KVT.drawings = (KVT.drawings || 0) + 1) + '-';
      var prefix = body.kvtPrefix;
      [root].concat(Array.from(root.querySelectorAll('*'))).forEach(function (e) {
        Array.from(e.attributes).forEach(function (a) {
          if (a.name === 'id') a.value = prefix + a.value;
          else if (a.value.indexOf('url(#') >= 0) a.value = a.value.replace(/url\(#/g, 'url(#' + prefix);
          else if ((a.name === 'href' || a.name === 'xlink:href') && a.value.charAt(0) === '#') a.value = '#' + prefix + a.value.slice(1);
        });
      });
      body.replaceChildren(document.importNode(root, true));
    }
    if (body.kvtObserver) return;
    body.classList.add('kvt-drawing');
    var sent = '';
    body.kvtObserver = new ResizeObserver(function () {
      var w = Math.floor(body.clientWidth);
      var h = Math.floor(body.clientHeight);
      var font = Math.round(parseFloat(getComputedStyle(body).fontSize)) || 16;
      var size = w + 'x' + h + 'x' + font;
      if (w <= 0 || h <= 0 || size === sent) return;
      sent = size;
      KVT.queue = KVT.queue.filter(function (ev) { return ev[0] !== wh || ev[1] !== 6; });
      KVT.push([wh, 6, w, h, font]);
    });
    body.kvtObserver.observe(body);
  },

  menu: function (wh) {
    var w = KVT.el(wh);
    var nav = document.createElement('nav');
    nav.className = 'kvt-menu';
    nav.setAttribute('aria-label', 'Menu');
    w.insertBefore(nav, w.kvtClient);
    w.kvtMenu = nav;
    // Where the focus was before the menu bar: a chosen item gives it back.
    nav.addEventListener('focusin', function (e) {
      if (e.relatedTarget && !nav.contains(e.relatedTarget)) nav.kvtReturn = e.relatedTarget;
    });
    nav.addEventListener('keydown', function (e) { KVT.menuKey(nav, e); });
    // A click elsewhere closes the open menu.
    document.addEventListener('click', function (e) {
      if (!nav.contains(e.target)) nav.querySelectorAll('details[open]').forEach(function (d) { d.open = false; });
    });
  },
  // The arrows in the menu bar: left and right go from menu to menu (an
  // open one stays open), down and up open a menu and go through its items.
  menuKey: function (nav, e) {
    if (e.altKey || e.ctrlKey || e.metaKey || e.shiftKey) return;
    var d = e.target.closest ? e.target.closest('details') : null;
    if (!d) return;
    var tops = Array.from(nav.querySelectorAll(':scope > details'));
    var items = Array.from(d.querySelectorAll('.kvt-menu-items button'));
    var at = items.indexOf(e.target);
    var item = function (i) {
      d.open = true;
      if (items.length) items[(i + items.length) % items.length].focus();
    };
    var menu = function (step) {
      var next = tops[(tops.indexOf(d) + step + tops.length) % tops.length];
      if (d.open) {
        d.open = false;
        next.open = true;
        var first = next.querySelector('.kvt-menu-items button');
        if (first) first.focus();
      } else {
        next.querySelector('summary').focus();
      }
    };
    switch (e.key) {
      case 'ArrowRight':
        menu(1);
        break;
      case 'ArrowLeft':
        menu(-1);
        break;
      case 'ArrowDown':
        item(at + 1);
        break;
      case 'ArrowUp':
        item(at < 0 ? -1 : at - 1);
        break;
      case 'Home':
        if (at < 0) return;
        item(0);
        break;
      case 'End':
        if (at < 0) return;
        item(-1);
        break;
      default: {
        var key = e.key.length === 1 ? e.key.toLowerCase() : '';
        var pick = d.open && key ? items.filter(function (b) { return b.dataset.kvtMenuKey === key; })[0] : null;
        if (!pick) return;
        pick.click();
      }
    }
    e.preventDefault();
  },
  // An open menu's items inside the page's width: moved left as far as
  // they reach past the right edge.
  placeMenu: function (list) {
    list.style.left = '';
    var r = list.getBoundingClientRect();
    var over = r.right - (document.documentElement.clientWidth - 4);
    if (over > 0) list.style.left = -Math.min(over, Math.max(0, r.left - 4)) + 'px';
  },
  // An element that can take the focus now: in the page and shown.
  focusable: function (e) {
    return !!(e && e.isConnected && e.focus && e.getClientRects().length);
  },
  // The focus back to Back, or when it is gone to the form's first field.
  focusBack: function (back) {
    if (!KVT.focusable(back)) back = KVT.root().querySelector('input, button');
    if (back) back.focus();
  },
  popup: function (wh, text) {
    var nav = KVT.el(wh).kvtMenu;
    var d = document.createElement('details');
    var s = document.createElement('summary');
    s.textContent = KVT.caption(s, text);
    d.appendChild(s);
    var list = document.createElement('div');
    list.className = 'kvt-menu-items';
    d.appendChild(list);
    // One menu open at a time.
    d.addEventListener('toggle', function () {
      if (!d.open) return;
      nav.querySelectorAll('details[open]').forEach(function (o) { if (o !== d) o.open = false; });
      KVT.placeMenu(list);
      // Opened by its access key: the focus into the menu, so that an
      // item's letter picks it.
      if (!d.contains(document.activeElement)) s.focus();
    });
    nav.appendChild(d);
    nav.kvtCurrent = list;
  },
  menuItem: function (wh, text, command) {
    var nav = KVT.el(wh).kvtMenu;
    var b = document.createElement('button');
    b.type = 'button';
    // A shortcut after a tab, as in "&Handleiding\tF1": shown beside the
    // text, and a function key works anywhere on the page.
    var parts = KVT.plain(text).split('\t');
    b.textContent = parts[0];
    // The item's letter picks it while its menu is open.
    b.dataset.kvtMenuKey = KVT.mnemonic(text.split('\t')[0]);
    if (parts[1]) {
      var kbd = document.createElement('kbd');
      kbd.textContent = parts[1];
      b.appendChild(document.createTextNode(' '));
      b.appendChild(kbd);
      b.setAttribute('aria-keyshortcuts', parts[1]);
      if (/^F\d+$/.test(parts[1])) {
        document.addEventListener('keydown', function (e) {
          if (e.key !== parts[1] || e.altKey || e.ctrlKey || e.metaKey || e.shiftKey || !b.isConnected) return;
          e.preventDefault();
          // The manual opens at the section of the window asked from.
          var from = e.target.closest ? e.target.closest('[data-kvt-handleiding]') : null;
          KVT.anchor = from ? from.dataset.kvtHandleiding : '';
          document.querySelectorAll('.kvt-html').forEach(KVT.toAnchor);
          KVT.push([wh, 1, command, 0, 0]);
        });
      }
    }
    b.addEventListener('click', function () {
      KVT.anchor = '';
      var d = b.closest('details');
      if (d) d.open = false;
      // The focus leaves the closed menu: back where it was before it, so
      // that a window the command opens returns it there.
      if (nav.contains(document.activeElement)) {
        if (KVT.focusable(nav.kvtReturn)) nav.kvtReturn.focus();
        else if (d) d.querySelector('summary').focus();
      }
      KVT.push([wh, 1, command, 0, 0]);
    });
    nav.kvtCurrent.appendChild(b);
  },

  // A row or a group box of the client area; parent 0 is the client area.
  container: function (wh, h, parent, legend) {
    var c;
    if (legend === null) {
      c = document.createElement('div');
      c.className = 'kvt-row';
    } else {
      c = document.createElement('fieldset');
      var l = document.createElement('legend');
      l.textContent = legend;
      c.appendChild(l);
    }
    (parent ? KVT.el(parent) : KVT.el(wh).kvtClient).appendChild(c);
    KVT.els[h] = c;
  },

  // Kinds as in WebWindowSystem.cpp.
  control: function (wh, h, parent, kind, text, id, group, labelFor, flags) {
    var p = KVT.el(parent);
    var e, wrap = null;
    var command = function (code) { KVT.push([wh, 1, id, h, code]); };
    switch (kind) {
      case 0:
        e = document.createElement('input');
        e.type = 'text';
        e.value = text;
        e.autocomplete = 'off';
        e.spellcheck = false;
        e.setAttribute('inputmode', 'decimal');
        e.addEventListener('input', function () { command(0x0300); });
        break;
      case 2:
      case 3:
        wrap = document.createElement('label');
        wrap.className = 'kvt-choice';
        e = document.createElement('input');
        e.type = kind === 2 ? 'radio' : 'checkbox';
        if (kind === 2) e.name = KVT.name(group);
        wrap.appendChild(e);
        var span = document.createElement('span');
        span.textContent = KVT.caption(e, text);
        wrap.appendChild(span);
        e.kvtText = span;
        e.addEventListener('click', function () { command(0); });
        break;
      case 4:
        e = document.createElement('button');
        e.type = 'button';
        e.textContent = KVT.caption(e, text);
        if (flags & 1) e.className = 'kvt-default';
        e.addEventListener('click', function () { command(0); });
        break;
      case 7:
        e = document.createElement('label');
        e.htmlFor = KVT.name(labelFor);
        e.textContent = KVT.caption(e, text);
        break;
      case 8:
        e = document.createElement('output');
        e.textContent = KVT.lines(text);
        e.setAttribute('aria-live', 'polite');
        if (labelFor) e.setAttribute('aria-labelledby', KVT.name(labelFor));
        break;
      default:
        e = document.createElement('span');
        e.textContent = KVT.lines(text);
        break;
    }
    e.id = KVT.name(h);
    e.dataset.kvt = String(h);
    if (flags & 2) e.disabled = true;
    (wrap || e).hidden = !!(flags & 4);
    p.appendChild(wrap || e);
    KVT.els[h] = e;
  },
  addClass: function (h, c) { var e = KVT.el(h); if (e) e.classList.add(c); },
  // A part moved into a row or group box of its window (a tab's panel).
  partInto: function (wh, name, parent) {
    var w = KVT.el(wh);
    var p = KVT.el(parent);
    var part = w ? w.kvtClient.querySelector('[data-part="' + name + '"]') : null;
    if (part && p) p.appendChild(part);
  },
  setCaption: function (h, t) {
    var e = KVT.el(h);
    if (!e) return;
    if (e.kvtText) e.kvtText.textContent = KVT.caption(e, t);
    else e.textContent = KVT.caption(e, t);
  },
  partStale: function (wh, name, stale) {
    var w = KVT.el(wh);
    var part = w ? w.kvtClient.querySelector('[data-part="' + name + '"]') : null;
    if (part && stale) part.dataset.kvtVerouderd = '1';
    else if (part) delete part.dataset.kvtVerouderd;
  },
  // Plain text onto the clipboard; where the browser refuses the clipboard
  // (no secure context), by a selection copied as the Edit menu would.
  copyText: function (t) {
    var select = function () {
      var back = document.activeElement;
      var area = document.createElement('textarea');
      area.value = t;
      area.readOnly = true;
      area.className = 'kvt-klembord';
      document.body.appendChild(area);
      area.select();
      try { document.execCommand('copy'); } catch (e) { /* nothing to copy with */ }
      area.remove();
      if (back && back.focus) back.focus();
    };
    if (navigator.clipboard && navigator.clipboard.writeText) navigator.clipboard.writeText(t).catch(select);
    else select();
  },
  // The browser's print with only the part on the paper (style.css's print
  // rules), then the page as it was.
  printPart: function (wh, name) {
    var w = KVT.el(wh);
    var part = w ? w.kvtClient.querySelector('[data-part="' + name + '"]') : null;
    if (!part) return;
    document.documentElement.classList.add('kvt-afdrukken');
    part.classList.add('kvt-afdruk');
    try { window.print(); } finally {
      part.classList.remove('kvt-afdruk');
      document.documentElement.classList.remove('kvt-afdrukken');
    }
  },
  setAttribute: function (h, name, value) {
    var e = KVT.el(h);
    if (e && value === '') e.removeAttribute(name);
    else if (e) e.setAttribute(name, value);
  },

  getText: function (h) {
    var e = KVT.el(h);
    if (!e) return '';
    if (e.kvtText) return e.kvtText.textContent;
    if (e.tagName === 'INPUT') return e.value;
    return e.textContent;
  },
  setText: function (h, t) {
    var e = KVT.el(h);
    if (!e) return;
    if (e.kvtText) e.kvtText.textContent = t;
    else if (e.tagName === 'INPUT') e.value = t;
    else e.textContent = KVT.lines(t);
  },
  getCheck: function (h) { var e = KVT.el(h); return e && e.checked ? 1 : 0; },
  setCheck: function (h, v) { var e = KVT.el(h); if (e && 'checked' in e) e.checked = !!v; },
  limit: function (h, n) { var e = KVT.el(h); if (e && e.tagName === 'INPUT') e.maxLength = n; },

  show: function (h, visible) {
    var w = KVT.el(h);
    if (!w) return;
    if (w.tagName === 'DIALOG') {
      if (visible && !w.open) {
        w.kvtReturn = document.activeElement;
        w.showModal();
      } else if (!visible && w.open) {
        KVT.closeModal(w);
      }
    } else {
      var appear = visible && w.hidden;
      w.hidden = !visible;
      if (appear && w !== KVT.root().firstElementChild) {
        w.kvtReturn = document.activeElement;
        w.scrollIntoView({ block: 'start' });
      }
    }
  },
  // Closes a modal dialog; the focus goes back where it was.
  closeModal: function (w) {
    if (!w.open) return;
    w.close();
    var back = w.kvtReturn;
    w.kvtReturn = null;
    KVT.focusBack(back);
  },
  // A window of its own that held the focus gives it back where it was
  // when the window opened.
  destroy: function (h) {
    var w = KVT.el(h);
    if (!w) return;
    if (w.tagName === 'DIALOG') KVT.closeModal(w);
    var active = document.activeElement;
    var held = w.tagName !== 'DIALOG' && (!active || active === document.body || w.contains(active));
    w.querySelectorAll('.kvt-drawing').forEach(function (b) { b.kvtObserver.disconnect(); });
    if (w.parentNode) w.parentNode.removeChild(w);
    for (var k in KVT.els) {
      if (KVT.els[k] === w || w.contains(KVT.els[k])) delete KVT.els[k];
    }
    if (held) KVT.focusBack(w.kvtReturn);
  },
  focus: function (h) { var e = KVT.el(h); if (e && e.focus) e.focus(); },
  focused: function () { return KVT.handleOf(document.activeElement); },

  // A message box: a modal dialog whose buttons answer with their id.
  box: function (h, text, caption, yesNo, icon) {
    var d = document.createElement('dialog');
    d.className = 'kvt-box kvt-icon-' + icon;
    d.setAttribute('role', 'alertdialog');
    d.id = KVT.name(h);
    var title = document.createElement('h2');
    title.id = KVT.name(h) + '-titel';
    title.textContent = caption;
    var p = document.createElement('p');
    p.id = KVT.name(h) + '-tekst';
    p.textContent = KVT.lines(text);
    d.setAttribute('aria-labelledby', title.id);
    d.setAttribute('aria-describedby', p.id);
    d.appendChild(title);
    d.appendChild(p);
    var buttons = document.createElement('div');
    buttons.className = 'kvt-buttons';
    var add = function (label, answer) {
      var b = document.createElement('button');
      b.type = 'button';
      b.textContent = label;
      b.addEventListener('click', function () { KVT.push([h, 4, answer, 0, 0]); });
      buttons.appendChild(b);
      return b;
    };
    var first;
    if (yesNo) {
      first = add('Yes', 6);
      add('No', 7);
    } else {
      first = add('OK', 1);
    }
    d.appendChild(buttons);
    // Escape is OK on an OK box; a Yes/No box has no cancel.
    d.addEventListener('cancel', function (e) { e.preventDefault(); if (!yesNo) KVT.push([h, 4, 1, 0, 0]); });
    KVT.root().appendChild(d);
    KVT.els[h] = d;
    d.kvtReturn = document.activeElement;
    d.showModal();
    first.focus();
  },

  // A long search's progress (base/Voortgang.h): a modal dialog with what
  // it does, a bar and "Stop" (Escape stops too), shown when what is given.
  // The search waits on the promise, a timer's task, in which the browser
  // paints and handles the dialog; what the user does elsewhere stays
  // queued. A timer rather than a MessageChannel's message: a yield of no
  // length starves the tasks that come into the page from outside (a
  // driver's commands never came through), while the 4 ms the browser
  // clamps a nested timer to cost 3 % of the search at the display's 8
  // updates a second. Resolves 0 once the user stopped, else 1.
  progress: function (what, part) {
    var d = KVT.progressDialog;
    if (what !== null) {
      if (!d) {
        d = document.createElement('dialog');
        d.className = 'kvt-voortgang';
        d.id = 'kvt-voortgang';
        var p = document.createElement('p');
        p.id = 'kvt-voortgang-wat';
        d.setAttribute('aria-labelledby', p.id);
        var bar = document.createElement('progress');
        bar.max = 1;
        bar.setAttribute('aria-labelledby', p.id);
        var buttons = document.createElement('div');
        buttons.className = 'kvt-buttons';
        var stop = document.createElement('button');
        stop.type = 'button';
        stop.textContent = 'Stop';
        stop.addEventListener('click', function () { KVT.progressStopped = true; });
        buttons.appendChild(stop);
        d.appendChild(p);
        d.appendChild(bar);
        d.appendChild(buttons);
        d.addEventListener('cancel', function (e) {
          e.preventDefault();
          KVT.progressStopped = true;
        });
        d.kvtBar = bar;
        d.kvtStop = stop;
        d.kvtWhat = p;
        KVT.root().appendChild(d);
        KVT.progressDialog = d;
      }
      KVT.progressStopped = false;
      d.kvtWhat.textContent = what + ' …';
      d.kvtReturn = document.activeElement;
      if (!d.open) d.showModal();
      d.kvtStop.focus();
    }
    if (d) d.kvtBar.value = part;
    return new Promise(function (r) {
      setTimeout(function () { r(KVT.progressStopped ? 0 : 1); }, 0);
    });
  },
  // The search ended: the dialog closes, the focus goes back where it was.
  progressEnd: function () {
    var d = KVT.progressDialog;
    if (d && d.open) KVT.closeModal(d);
  },

  quit: function (code) {
    var note = document.getElementById('kvt-gestopt');
    if (note) note.hidden = false;
    document.documentElement.dataset.kvtExit = String(code);
  },
  // The form takes input: the moment is kept for the page's measurements.
  ready: function () {
    document.documentElement.dataset.kvtReadyMs = String(performance.now());
    document.documentElement.dataset.kvtReady = '1';
  },
};
