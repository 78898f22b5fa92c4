// Starts a generated program in this process and prints the component tree of its first window,
// one line per item, for the tests to compare with the project:
//   window|<class>|<title>
//   menu|<menu label>            item|<menu label>|<item label>|<shortcut key code or 0>
//   component|<class>|<name>|<x>,<y>,<width>,<height>|<label, text or entries>|<kind of a drawn control>
//            |<whether a picture is shown>|<frame of an animation, or whether a button is down>
// (a line break in a text is printed as \n).
// Usage: ComponentTree CLASS [applet] [ACTION...]. The program is an application whose main method
// opens the window, or with "applet" an applet that is put into a frame of its own and initialised.
// After the tree, each action is carried out as the user's click would, one after the other:
//   press:NAME      the button, picture button or check box of that component name (PANEL/NAME: inside
//                   the component PANEL)
//   menu:NAME       the menu command of that name      menulabel:LABEL   the command of that label
// and then every window on the screen is printed, and the first window's tree again:
//   after                        shown|<class>|<title>|<x>,<y>,<width>,<height>
import java.awt.*;
import java.lang.reflect.Method;

public class ComponentTree {
    public static void main(String[] args) throws Exception {
        Class<?> program = Class.forName(args[0]);
        Window window;
        if (args.length > 1 && args[1].equals("applet")) {
            Frame frame = new Frame("applet");
            Component applet = (Component) program.getDeclaredConstructor().newInstance();
            frame.add(applet);
            program.getMethod("init").invoke(applet);
            frame.setSize(400, 300);
            frame.setVisible(true);
            window = frame;
        } else {
            program.getMethod("main", String[].class).invoke(null, (Object) new String[0]);
            window = waitForWindow();
        }
        if (window == null) {
            System.out.println("error|no window appeared");
            System.exit(1);
        }
        final Window shown = window;
        EventQueue.invokeAndWait(new Runnable() {
            public void run() {
                print(shown);
            }
        });
        boolean acted = false;
        for (int i = 1; i < args.length; i++) {
            if (args[i].indexOf(':') < 0) {
                continue;
            }
            final String action = args[i];
            EventQueue.invokeLater(new Runnable() {
                public void run() {
                    act(shown, action);
                }
            });
            Thread.sleep(700);
            acted = true;
        }
        if (acted) {
            EventQueue.invokeAndWait(new Runnable() {
                public void run() {
                    System.out.println("after");
                    for (Window each : Window.getWindows()) {
                        if (each.isShowing()) {
                            Rectangle b = each.getBounds();
                            System.out.println("shown|" + each.getClass().getName() + "|" + title(each)
                                               + "|" + b.x + "," + b.y + "," + b.width + "," + b.height);
                        }
                    }
                    print(shown);
                }
            });
        }
        System.out.flush();
        System.exit(0);
    }

    static String title(Window window) {
        String title = window instanceof Frame ? ((Frame) window).getTitle()
                     : window instanceof Dialog ? ((Dialog) window).getTitle() : "";
        return title.replace("\n", "\\n");
    }

    static void act(Window window, String action) {
        String kind = action.substring(0, action.indexOf(':'));
        String what = action.substring(action.indexOf(':') + 1);
        if (kind.equals("press")) {
            Component target = window;
            for (String part : what.split("/")) {
                target = target instanceof Container ? find((Container) target, part) : null;
            }
            if (target instanceof Checkbox) {
                Checkbox box = (Checkbox) target;
                box.setState(!box.getState());
                for (java.awt.event.ItemListener l : box.getItemListeners()) {
                    l.itemStateChanged(new java.awt.event.ItemEvent(box, 701, box.getLabel(),
                        box.getState() ? java.awt.event.ItemEvent.SELECTED
                                       : java.awt.event.ItemEvent.DESELECTED));
                }
            } else if (target instanceof Button) {
                for (java.awt.event.ActionListener l : ((Button) target).getActionListeners()) {
                    l.actionPerformed(new java.awt.event.ActionEvent(target, 1001, what));
                }
            } else if (target != null) {
                try {
                    Method click = target.getClass().getDeclaredMethod("click");
                    click.setAccessible(true);
                    click.invoke(target);
                } catch (ReflectiveOperationException e) {
                    System.out.println("error|cannot press " + what);
                }
            } else {
                System.out.println("error|no component " + what);
            }
            return;
        }
        MenuItem item = null;
        if (window instanceof Frame && ((Frame) window).getMenuBar() != null) {
            MenuBar bar = ((Frame) window).getMenuBar();
            for (int i = 0; i < bar.getMenuCount() && item == null; i++) {
                item = findItem(bar.getMenu(i), kind.equals("menu"), what);
            }
        }
        if (item == null) {
            System.out.println("error|no menu item " + what);
            return;
        }
        for (java.awt.event.ActionListener l : item.getActionListeners()) {
            l.actionPerformed(new java.awt.event.ActionEvent(item, 1001, item.getLabel()));
        }
    }

    static Component find(Container container, String name) {
        for (Component child : container.getComponents()) {
            if (name.equals(child.getName())) {
                return child;
            }
            if (child instanceof Container) {
                Component found = find((Container) child, name);
                if (found != null) {
                    return found;
                }
            }
        }
        return null;
    }

    static MenuItem findItem(Menu menu, boolean byName, String what) {
        for (int i = 0; i < menu.getItemCount(); i++) {
            MenuItem item = menu.getItem(i);
            if (item instanceof Menu) {
                MenuItem found = findItem((Menu) item, byName, what);
                if (found != null) {
                    return found;
                }
            } else if (what.equals(byName ? item.getName() : item.getLabel())) {
                return item;
            }
        }
        return null;
    }

    static Window waitForWindow() throws InterruptedException {
        for (int i = 0; i < 200; i++) {
            for (Frame frame : Frame.getFrames()) {
                if (frame.isShowing()) {
                    return frame;
                }
            }
            Thread.sleep(50);
        }
        return null;
    }

    static void print(Window window) {
        System.out.println("window|" + window.getClass().getName() + "|" + title(window));
        if (window instanceof Frame && ((Frame) window).getMenuBar() != null) {
            MenuBar bar = ((Frame) window).getMenuBar();
            for (int i = 0; i < bar.getMenuCount(); i++) {
                printMenu(bar.getMenu(i));
            }
        }
        printChildren(window);
    }

    static void printMenu(Menu menu) {
        System.out.println("menu|" + menu.getLabel());
        for (int i = 0; i < menu.getItemCount(); i++) {
            MenuItem item = menu.getItem(i);
            if (item instanceof Menu) {
                printMenu((Menu) item);
                continue;
            }
            MenuShortcut shortcut = item.getShortcut();
            System.out.println("item|" + menu.getLabel() + "|" + item.getLabel() + "|"
                               + (shortcut != null ? shortcut.getKey() : 0));
        }
    }

    static void printChildren(Container container) {
        for (Component child : container.getComponents()) {
            Rectangle b = child.getBounds();
            System.out.println("component|" + child.getClass().getName() + "|" + child.getName()
                               + "|" + b.x + "," + b.y + "," + b.width + "," + b.height + "|"
                               + label(child) + "|" + text(child, "getKind")
                               + "|" + text(child, "hasPicture") + "|" + text(child, "getFrame", "isDown"));
            if (child instanceof Container) {
                printChildren((Container) child);
            }
        }
    }

    // The label or text of the component; the entries of a list or choice, separated by ";".
    static String label(Component component) {
        StringBuilder entries = new StringBuilder();
        if (component instanceof List) {
            for (String entry : ((List) component).getItems()) {
                entries.append(entries.length() > 0 ? ";" : "").append(entry);
            }
            return entries.toString();
        }
        if (component instanceof Choice) {
            Choice choice = (Choice) component;
            for (int i = 0; i < choice.getItemCount(); i++) {
                entries.append(i > 0 ? ";" : "").append(choice.getItem(i));
            }
            return entries.toString();
        }
        return text(component, "getLabel", "getText");
    }

    // The first of the named methods that the component has, called; empty when it has none.
    static String text(Component component, String... names) {
        for (String name : names) {
            try {
                Method method = component.getClass().getMethod(name);
                Object value = method.invoke(component);
                return value == null ? "" : value.toString().replace("\n", "\\n");
            } catch (ReflectiveOperationException e) {
                continue;
            }
        }
        return "";
    }
}
